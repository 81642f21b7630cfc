/*
 * Locates the record's folder and opens the record through a module loaded by a ModuleLoader,
 * whose exported entry point fills the opening. A failed load becomes a plain reason instead,
 * worded apart when the module is of another version.
 */
#include "record/RecordModule.h"

#include "modules/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString DefaultRecordFolder() {
    // A relative XDG_DATA_HOME is to be ignored, as if it were not set: it
    // would put the record under whatever folder the program was started
    // from.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isAbsolutePath(dataHome))
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Builds the fallback by hand: the home folder's .local/share, then the organization and
    // application names, each skipped when empty.
    QString folder = QDir::homePath() + QStringLiteral("/.local/share");
    for (const QString& part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!part.isEmpty())
            folder += u'/' + part;
    return folder;
}

QString RecordModuleFile() { return QStringLiteral(QUAVELET_RECORD_MODULE); }

RecordOpening OpenQuizRecord(ModuleLoader& modules, const RecordOptions& options) {
    RecordOpening opening;
    const ModuleEntry loaded = modules.load(RecordModuleFile(), RecordInterface, RecordEntryPoint);
    if (!loaded) {
        opening.whyNot = loaded.failure == ModuleEntry::Failure::OtherVersion
                             ? QCoreApplication::translate("QuizRecorder", "wrong database module")
                             : QCoreApplication::translate("QuizRecorder", "database module missing");
        return opening;
    }
    // Cast to the C-linkage signature; the module fills in the opening's record or its reason.
    loaded.as<RecordOpenFunction>()(&options, &opening);
    return opening;
}
