#pragma once

#include <QString>

#include <functional>

// The program's sound output as the audio module gives it: Qt Multimedia
// and the sound server's library are loaded with the module when sound is
// first turned on, never at start-up. Everything that may wait on the sound
// server (finding the device, opening it, writing to it) runs on the
// module's own audio thread, so a server that is slow, gone or stuck never
// holds up the window.

// Told by the output, each on the audio thread; the caller moves them to its own.
struct ToneOutputEvents {
    // The device could not be found or opened, or went away: the line for
    // the player ("Sound is off: ..."). Plays are ignored until the next open().
    std::function<void(const QString& why)> failed;
    // A tone's first buffer was handed to the device, which holds this many
    // microseconds of sound before it is heard.
    std::function<void(int deviceBufferMicroseconds)> toneWritten;
};

class ToneOutput {
public:
    virtual ~ToneOutput() = default;

    // Opens the default sound device; a failure is told through the events.
    virtual void open() = 0;
    // Lets go of the device.
    virtual void close() = 0;
    // Starts a tone of this fundamental (Hz) at once, fading out the one
    // sounding. Returns without waiting for the device.
    virtual void play(double frequency) = 0;
};

// The interface the audio module is built against (modules/ModuleInterface.h).
inline constexpr char ToneOutputInterface[] = "quavelet.tone-output/1";

// The entry point the audio module exports, by this name, with C linkage: a
// new output, not open yet. The caller owns it.
inline constexpr char ToneOutputEntryPoint[] = "quavelet_create_tone_output";
using ToneOutputCreateFunction = ToneOutput* (*)(const ToneOutputEvents* events);
