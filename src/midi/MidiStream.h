#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A key pressed or let go on a MIDI keyboard.
struct MidiNoteEvent {
    int note = 0;     // the MIDI note number, 60 = middle C
    int velocity = 0; // 1 to 127 for a key pressed, the release velocity for one let go
    bool pressed = false;
    std::int64_t arrivalNs = 0; // steady-clock time at which the bytes arrived

    friend bool operator==(const MidiNoteEvent&, const MidiNoteEvent&) = default;
};

// Reads the keys pressed and let go out of the bytes a MIDI input delivers,
// read as one stream the way a MIDI cable carries it: a message may come in
// pieces, may leave out its status byte (running status), may have clock and
// active sensing bytes in the middle of it, and a system exclusive block ends
// at the first status byte even when its end byte never came. Everything but
// note-on and note-off is read past; a note-on with velocity 0 is a key let
// go. Bytes that fit no message are dropped without a trace.
class MidiStream {
public:
    // Appends the key events that these bytes complete to `events`.
    void feed(const unsigned char* bytes, std::size_t size, std::int64_t arrivalNs, std::vector<MidiNoteEvent>& events);
    // Forgets any message begun: the next input starts a new stream.
    void reset();

private:
    std::uint8_t m_status = 0; // the running channel status, 0 for none
    std::uint8_t m_data[2] = {};
    int m_count = 0; // data bytes of the message begun
    bool m_inSystemExclusive = false;
};
