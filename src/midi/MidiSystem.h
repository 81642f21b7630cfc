#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The MIDI module's interface. The module holds the MIDI library and the
// MIDI systems it talks to (the ALSA sequencer, a JACK server); the program
// loads it only when MIDI input is first turned on, so a start without MIDI
// loads none of them. Plain C++ on both sides, with no Qt type, so that the
// module needs nothing of the program.

// The interface the module is built against (modules/ModuleInterface.h),
// raised whenever it changes: the loader refuses a module of another version
// before any of its code runs.
inline constexpr char MidiInterface[] = "quavelet.midi/1";

// What the module tells the program. Both calls come on the MIDI system's own
// threads, never on the program's: an implementation takes what it is given
// over to its own thread and returns at once.
class MidiListener {
public:
    virtual ~MidiListener() = default;
    // Bytes from the open input as the system delivered them: one message,
    // several, or a piece of one. arrivalNs is the steady-clock time
    // (std::chrono::steady_clock, in nanoseconds) at which they arrived.
    virtual void midiReceived(const unsigned char* bytes, std::size_t size, std::int64_t arrivalNs) = 0;
    // The inputs now found, each time the list changes: a keyboard plugged in
    // or out, a program offering an input or going away, the JACK server
    // ending or coming back.
    virtual void midiInputsChanged(const std::vector<std::string>& inputs) = 0;
};

// One MIDI system reached, with its inputs watched from the moment it is
// made until it is destroyed, which also closes the input open.
class MidiSystem {
public:
    virtual ~MidiSystem() = default;
    // "ALSA" or "JACK".
    virtual std::string name() const = 0;
    // The inputs found at the last look.
    virtual std::vector<std::string> inputs() const = 0;
    // Opens the input of this name in place of the one open; false, with the
    // reason, when it cannot be opened.
    virtual bool open(const std::string& input, std::string* whyNot) = 0;
    virtual void close() = 0;
};

// The module's entry point, exported by this name with C linkage: a new
// system over the ALSA sequencer when there is one, else over a running JACK
// server; nullptr, with the reason, when neither can be reached. The
// listener must outlive the system.
inline constexpr char MidiEntryPoint[] = "quavelet_open_midi_system";
using MidiOpenFunction = MidiSystem* (*)(MidiListener* listener, std::string* whyNot);
