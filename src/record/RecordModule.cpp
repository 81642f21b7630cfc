#include "record/RecordModule.h"

#include "platform/ModuleLoader.h"

#include <QStandardPaths>

namespace {
const QString ModuleFile = QStringLiteral(QUAVELET_RECORD_MODULE);
} // namespace

QString DefaultRecordFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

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
