#include "record/RecordModule.h"

#include "modules/ModuleLoader.h"

#include <QStandardPaths>

QString DefaultRecordFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString RecordModuleFile() { return QStringLiteral(QUAVELET_RECORD_MODULE); }

RecordOpening OpenQuizRecord(ModuleLoader& modules, const RecordOptions& options) {
    RecordOpening opening;
    const ModuleEntry loaded = modules.load(RecordModuleFile(), RecordInterface, RecordEntryPoint);
    if (!loaded) {
        opening.whyNot = loaded.failure == ModuleEntry::Failure::OtherVersion
                             ? QStringLiteral("wrong database module")
                             : QStringLiteral("database module missing");
        return opening;
    }
    reinterpret_cast<RecordOpenFunction>(loaded.entry)(&options, &opening);
    return opening;
}
