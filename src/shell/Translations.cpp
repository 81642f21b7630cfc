#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace {
// The language of the program's translation installed; empty for English.
QString g_language;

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
    return true;
}
} // namespace

bool Translations::install(const QLocale& locale) {
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    // Qt's standard buttons follow the program's language: in a language the
    // program does not speak, a box asking in English answers in English.
    if (!installTranslator(locale, QStringLiteral("quavelet"), ProgramTranslations))
        return false;
    g_language = QLocale(locale.language()).name().section(QLatin1Char('_'), 0, 0);
    installTranslator(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

QString Translations::language() { return g_language.isEmpty() ? QStringLiteral("en") : g_language; }
