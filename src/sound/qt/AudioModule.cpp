#include "modules/ModuleInterface.h"
#include "sound/SoundInput.h"
#include "sound/ToneOutput.h"
#include "sound/qt/SinkToneOutput.h"
#include "sound/qt/SourceSoundInput.h"

QUAVELET_MODULE_INTERFACE(AudioModuleInterface);

// The audio module's entry points; the program finds them by name when sound
// or the microphone is first turned on.
extern "C" Q_DECL_EXPORT ToneOutput* quavelet_create_tone_output(const ToneOutputEvents* events) {
    return events ? new SinkToneOutput(*events) : nullptr;
}

extern "C" Q_DECL_EXPORT SoundInput* quavelet_create_sound_input(const SoundInputEvents* events) {
    return events ? new SourceSoundInput(*events) : nullptr;
}
