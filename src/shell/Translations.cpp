#include "shell/Translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <algorithm>

namespace {
// The language of the program's translation installed; empty for English.
QString g_language;
// The translators installed, so that another language can take their place;
// guarded, as the application deletes them when it ends.
QList<QPointer<QTranslator>> g_installed;

// The program's translations are built into it, under this resource folder.
const QString ProgramTranslations = QStringLiteral(":/translations");

// A translator owned by the application, so it stays installed as long as
// the application runs; one that finds nothing is not kept.
bool installTranslator(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    g_installed.append(translator);
    return true;
}
} // namespace

bool Translations::install(const QLocale& locale) {
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    // Qt's standard buttons follow the program's language: in a language the
    // program does not speak, a box asking in English answers in English.
    if (!english && installTranslator(locale, QStringLiteral("quavelet"), ProgramTranslations)) {
        g_language = QLocale(locale.language()).name().section(QLatin1Char('_'), 0, 0);
        installTranslator(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return true;
    }
    // English texts are the sources themselves: only the plural forms of
    // those with a count ("1 quiz", "2 quizzes") are looked up.
    installTranslator(QLocale(QLocale::English), QStringLiteral("quavelet"), ProgramTranslations);
    return false;
}

QString Translations::language() {
    const bool installed = std::any_of(g_installed.begin(), g_installed.end(),
                                       [](const QPointer<QTranslator>& translator) { return !translator.isNull(); });
    return installed && !g_language.isEmpty() ? g_language : QStringLiteral("en");
}

bool Translations::use(const QString& language) {
    // Removing and installing translators each tell every window.
    bool told = false;
    for (QTranslator* translator : std::as_const(g_installed)) {
        if (!translator)
            continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
        told = true;
    }
    g_installed.clear();
    g_language.clear();
    const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
    // Dates and numbers follow the language chosen, as the words do.
    QLocale::setDefault(locale);
    const bool found = install(locale);
    // From English to English nothing was removed or installed, yet the
    // windows are told all the same: the dates' language may have changed.
    if (!found && !told)
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    return found;
}
