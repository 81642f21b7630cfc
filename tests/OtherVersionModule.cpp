// A record module built against a version of the record interface this
// program never had. The program must refuse it before calling any of it:
// its entry point ends the process, so a call would not go unnoticed.
#include "modules/ModuleInterface.h"
#include "record/QuizRecord.h"

#include <cstdlib>

QUAVELET_MODULE_INTERFACE("quavelet.record/0");

extern "C" __attribute__((visibility("default"))) void quavelet_open_record(const RecordOptions*, RecordOpening*) {
    std::abort();
}
