#include "record/RecordModule.h"

#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
const QString ModuleFile = QStringLiteral(QUAVELET_RECORD_MODULE);
} // namespace

QString DefaultRecordFolder() {
    // A relative XDG_DATA_HOME is to be ignored, as if it were not set: it
    // would put the record under whatever folder the program was started
    // from.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isAbsolutePath(dataHome))
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QString folder = QDir::homePath() + QStringLiteral("/.local/share");
    for (const QString& part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!part.isEmpty())
            folder += u'/' + part;
    return folder;
}

QString RecordModulePath() { return ProgramModulePath(ModuleFile); }

void SetRecordModulePath(const QString& path) { SetProgramModulePath(ModuleFile, path); }

RecordOpening OpenQuizRecord(const RecordOptions& options) {
    // Loaded once and never unloaded: records it made may outlive any one
    // caller's use of it.
    static RecordOpenFunction open = nullptr;
    RecordOpening opening;
    if (!open) {
        open = reinterpret_cast<RecordOpenFunction>(LoadModuleEntry(RecordModulePath(), RecordEntryPoint, nullptr));
        if (!open) {
            opening.whyNot = QStringLiteral("database module missing");
            return opening;
        }
    }
    open(&options, &opening);
    return opening;
}
