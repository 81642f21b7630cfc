// The Options menu's language: the desktop's, or one the player chooses,
// applied to the open window at once and remembered.
#include "Main.h"

#include "About.h"
#include "Header.h"
#include "help/HelpEngine.h"
#include "settings/SettingsStore.h"
#include "shell/Translations.h"
#include "window/HelpTopics.h"
#include "window/HintBar.h"
#include "window/ProgressService.h"
#include "window/TranslatedTexts.h"
#include "window/WindowParts.h"

#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>

namespace {

struct LanguageEntry {
    const char* code; // empty: the desktop's language
    const char* name; // in its own language, never translated
};

// Every language the program speaks, each named as its speakers name it.
constexpr LanguageEntry LanguageEntries[] = {
    {"", nullptr},       {"en", "English"},  {"de", "Deutsch"},
    {"es", "Espa\u00F1ol"}, {"fr", "Fran\u00E7ais"}, {"it", "Italiano"},
};

} // namespace

void TFormQuavelet::WindowText(QObject* control, const char* source, const QString& arg) {
    m_texts.setText(control, staticMetaObject.className(), source, arg);
}

void TFormQuavelet::WindowHint(QObject* control, const char* source, const QString& arg) {
    m_texts.setHint(control, staticMetaObject.className(), source, arg);
}

void TFormQuavelet::CreateLanguageOptions() {
    mnuLanguage = mnuOptions->addMenu(QString());
    mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
    WindowText(mnuLanguage, QT_TR_NOOP("&Language"));
    WindowHint(mnuLanguage->menuAction(), QT_TR_NOOP("Choose the language of Quavelet"));
    SetHelpTopic(mnuLanguage->menuAction(), HelpTopic::LanguageAndNames);
    auto* group = new QActionGroup(this);
    for (const LanguageEntry& design : LanguageEntries) {
        const QString code = QString::fromLatin1(design.code);
        QAction* entry = mnuLanguage->addAction(QString());
        entry->setObjectName(code.isEmpty() ? QStringLiteral("miDesktopLanguage") : QStringLiteral("miLanguage_") + code);
        entry->setCheckable(true);
        entry->setData(code);
        if (design.name) {
            entry->setText(QString::fromUtf8(design.name));
            WindowHint(entry, QT_TR_NOOP("Show Quavelet in this language"));
        } else {
            WindowText(entry, QT_TR_NOOP("&Desktop Language"));
            WindowHint(entry, QT_TR_NOOP("Use the desktop's language"));
        }
        SetHelpTopic(entry, HelpTopic::LanguageAndNames);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, entry] { SetLanguage(entry->data().toString()); });
        miLanguage.push_back(entry);
        if (design.name == nullptr)
            mnuLanguage->addSeparator()->setObjectName(QStringLiteral("N11"));
    }
}

QString TFormQuavelet::ChosenLanguage() const {
    for (const LanguageEntry& design : LanguageEntries)
        if (m_settings.Language == QLatin1String(design.code))
            return m_settings.Language;
    return QString();
}

void TFormQuavelet::SetLanguage(const QString& language) {
    if (Session.running())
        return;
    m_settings.setLanguage(language);
    // Installing the translation tells every window of the change, this
    // one included, which then takes its texts again.
    Translations::use(language);
    ApplyCommandStates();
}

void TFormQuavelet::RetranslateWindow() {
    m_texts.retranslate();
    FitStatusLabels();
    // The About dialog is made afresh in the new language. A menu entry
    // cannot be chosen while it is open; should the language change then all
    // the same, it keeps its texts rather than go from under its own loop.
    if (DlgAbout && !DlgAbout->isVisible()) {
        delete DlgAbout;
        DlgAbout = nullptr;
        CreateAboutDialog();
    }
    m_help.setHelpFile(HelpFileFor(m_startup.InstallDir, Translations::language()));
    if (m_progress)
        m_progress->languageChanged(this);
    // The naming follows the language while the player has chosen none.
    if (!ChosenNoteNaming())
        SetNoteNaming(NamingOfLanguage(Translations::language()), false);
}
