#pragma once

#include "sound/AudioInterface.h"

#include <QString>
#include <QStringList>

#include <functional>

// The microphone as the audio module gives it: the module captures the
// chosen audio input on a thread of its own, listens for notes held in it
// and tells each one. Everything that may wait on the sound server (listing
// the inputs, opening one, reading it) runs on that thread, so a server that
// is slow, gone or stuck never holds up the window.

// Told by the input, each on its own thread; the caller moves them to its own.
struct SoundInputEvents {
    // The names of the audio inputs found, at each listInputs() and whenever
    // an input comes or goes.
    std::function<void(const QStringList& inputs)> inputsFound;
    // The input could not be found or opened, or went away: the line for the
    // player ("Microphone is off: ..."). Nothing is heard until the next open().
    std::function<void(const QString& why)> failed;
    // A note held steadily: its MIDI note number, how far off it was in
    // cents (above 0 sharp), and when it counted as held, in nanoseconds of
    // the steady clock.
    std::function<void(int midiNote, double cents, qint64 steadyNs)> heard;
    // The input's level in dB of full scale, twenty times a second while it is open.
    std::function<void(double decibels)> level;
};

class SoundInput {
public:
    virtual ~SoundInput() = default;

    // Looks for the audio inputs; they are told through the events.
    virtual void listInputs() = 0;
    // Opens the input of this name, or the default input for an empty name,
    // and listens; a failure is told through the events.
    virtual void open(const QString& inputName) = 0;
    // Lets go of the input.
    virtual void close() = 0;
    // A4 in Hz (430 to 450).
    virtual void setReference(double a4) = 0;
    // The level in dB of full scale below which nothing is heard.
    virtual void setGate(double decibels) = 0;
};

// The entry point the audio module exports for it, by this name, with C
// linkage: a new input, not open yet. The caller owns it.
inline constexpr char SoundInputEntryPoint[] = "quavelet_create_sound_input";
using SoundInputCreateFunction = SoundInput* (*)(const SoundInputEvents* events);
