#include "modules/ModuleInterface.h"
#include "record/sqlite/SqliteRecord.h"

QUAVELET_MODULE_INTERFACE(RecordInterface);

// The module's one entry point, looked up by name when the module is loaded.
extern "C" __attribute__((visibility("default"))) void quavelet_open_record(const RecordOptions* options,
                                                                             RecordOpening* opening) {
    *opening = SqliteRecord::open(*options);
}
