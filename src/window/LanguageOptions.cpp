// The Options menu's language: the desktop's, or one the player chooses,
// applied to the open window at once and remembered.
#include "window/Main.h"

#include "About.h"
#include "Header.h"
#include "help/HelpEngine.h"
#include "settings/SettingsStore.h"
#include "shell/Translations.h"
#include "window/ColourScheme.h"
#include "window/HelpTopics.h"
#include "window/HintBar.h"
#include "window/ProgressService.h"
#include "window/TranslatedTexts.h"
#include "window/WindowParts.h"

#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>


void TFormQuavelet::SetLanguage(const QString& language) {
    if (Session.running())
        return;
    m_settings.setLanguage(language);
    // Installing the translation tells every window of the change, this
    // one included, which then takes its texts again.
    Translations::use(language);
    ApplyCommandStates();
}

void TFormQuavelet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) {
        ::ApplyColourScheme(*this);
    } else if (event->type() == QEvent::LanguageChange) {
        // Every text of the window, and the About dialog and help file, in
        // the language just installed.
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
        if (!m_settings.ChosenNaming)
            SetNoteNaming(NamingOfLanguage(Translations::language()), false);
    }
    QMainWindow::changeEvent(event);
}

