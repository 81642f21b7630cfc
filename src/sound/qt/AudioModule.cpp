#include "modules/ModuleInterface.h"
#include "sound/ToneOutput.h"
#include "sound/qt/SinkToneOutput.h"

QUAVELET_MODULE_INTERFACE(ToneOutputInterface);

// The audio module's entry point; the program finds it by name when sound
// is first turned on.
extern "C" Q_DECL_EXPORT ToneOutput* quavelet_create_tone_output(const ToneOutputEvents* events) {
    return events ? new SinkToneOutput(*events) : nullptr;
}
