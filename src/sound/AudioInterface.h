#pragma once

// The interface the audio module is built against (modules/ModuleInterface.h):
// its tone output (sound/ToneOutput.h) and its sound input
// (sound/SoundInput.h) together, since one file holds both.
inline constexpr char AudioModuleInterface[] = "quavelet.audio/2";
