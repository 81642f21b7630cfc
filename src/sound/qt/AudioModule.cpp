#include "sound/ToneOutput.h"
#include "sound/qt/SinkToneOutput.h"

// The audio module's entry point; the program finds it by name when sound
// is first turned on.
extern "C" Q_DECL_EXPORT ToneOutput* quavelet_create_tone_output(int interfaceVersion,
                                                                 const ToneOutputEvents* events) {
    if (interfaceVersion != ToneOutputInterfaceVersion || !events)
        return nullptr;
    return new SinkToneOutput(*events);
}
