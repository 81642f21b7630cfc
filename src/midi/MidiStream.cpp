#include "midi/MidiStream.h"

namespace {

constexpr std::uint8_t NoteOff = 0x80;
constexpr std::uint8_t NoteOn = 0x90;
constexpr std::uint8_t ProgramChange = 0xC0;
constexpr std::uint8_t ChannelPressure = 0xD0;
constexpr std::uint8_t SystemExclusive = 0xF0;
constexpr std::uint8_t FirstRealTime = 0xF8;

// Data bytes of a channel message of this status.
int DataBytes(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0;
    return kind == ProgramChange || kind == ChannelPressure ? 1 : 2;
}

} // namespace

void MidiStream::feed(const unsigned char* bytes, std::size_t size, std::int64_t arrivalNs,
                      std::vector<MidiNoteEvent>& events) {
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = bytes[i];
        if (byte >= FirstRealTime)
            continue; // clock, start, stop, active sensing, reset: between any two bytes, changing nothing
        if (byte >= SystemExclusive) {
            // System exclusive and system common messages end running status;
            // their data bytes, having no channel status, are read past.
            m_inSystemExclusive = byte == SystemExclusive;
            m_status = 0;
            m_count = 0;
            continue;
        }
        if (byte & 0x80) {
            m_inSystemExclusive = false;
            m_status = byte;
            m_count = 0;
            continue;
        }
        if (m_inSystemExclusive || m_status == 0)
            continue;
        m_data[m_count++] = byte;
        if (m_count < DataBytes(m_status))
            continue;
        m_count = 0;
        const std::uint8_t kind = m_status & 0xF0;
        if (kind == NoteOn || kind == NoteOff) {
            const bool pressed = kind == NoteOn && m_data[1] > 0;
            events.push_back({m_data[0], m_data[1], pressed, arrivalNs});
        }
    }
}

void MidiStream::reset() {
    m_status = 0;
    m_count = 0;
    m_inSystemExclusive = false;
}
