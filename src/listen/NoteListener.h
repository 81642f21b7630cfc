#pragma once

#include "listen/PitchDetector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A note the listener heard: held steadily at one pitch, close enough to a
// semitone to be that semitone.
struct HeardNote {
    // The semitone as a MIDI note number (69 = A4).
    int midiNote = 0;
    // How far the note was from it, in hundredths of a semitone; above 0 sharp.
    double cents = 0;
    // The sample of the input at which the note counted as held.
    std::int64_t at = 0;
};

// Turns the sound of an instrument or a voice, as it comes from the
// microphone, into notes: one for each note held steadily, at the pitch it
// was held at. A pitch counts once it has been found, within 40 cents of the
// same semitone, in several analysis frames covering 60 ms of sound; a
// sustained note is heard once, and the next note needs a new onset (the
// sound rising sharply or out of silence) or a new pitch. Sound quieter than
// the gate, noise, speech that glides between pitches and sweeps are heard
// as nothing.
class NoteListener {
public:
    static constexpr double LowestHz = 70.0;     // below D2
    static constexpr double HighestHz = 1600.0;  // above G6
    static constexpr double HeldSeconds = 0.060;
    static constexpr int HeldFrames = 4;
    static constexpr double CentsFromSemitone = 40.0;
    // The tuning reference, A4, the player may choose from this range.
    static constexpr double LowestReference = 430.0;
    static constexpr double HighestReference = 450.0;

    explicit NoteListener(int sampleRate);

    // A4's pitch in Hz, kept within the range above.
    void setReference(double a4);
    double reference() const { return m_reference; }
    // The level in dB of full scale below which nothing is heard.
    void setGate(double decibels) { m_gate = decibels; }
    double gate() const { return m_gate; }

    // Listens to the next samples (mono, -1 to 1, at the rate given) and
    // calls heard for each note they complete.
    void feed(const float* samples, std::size_t count, const std::function<void(const HeardNote&)>& heard);

    // The level of the last 15 ms, in dB of full scale (-120 for silence).
    double level() const { return m_level; }
    // Input samples listened to so far.
    std::int64_t position() const { return m_position; }

private:
    void analyse(const std::function<void(const HeardNote&)>& heard);
    void noteLevel(double energy, double brightEnergy);
    void resetRun();

    int m_inputRate;
    int m_decimation;
    PitchDetector m_detector;
    int m_hop;
    double m_reference = 440.0;
    double m_gate = -45.0;

    // Input samples gathered for the next analysis sample.
    float m_decimationSum = 0;
    int m_decimationCount = 0;
    // The analysis window's samples, oldest first, and new ones after them.
    std::vector<float> m_window;
    std::int64_t m_position = 0;
    // Analysis samples so far.
    std::int64_t m_analysed = 0;

    // Energy of the last few hops, newest last, for the level and onsets.
    std::vector<double> m_blockLevels;
    std::vector<double> m_blockBrightness;
    double m_level = -120.0;

    // The run of agreeing frames under way.
    int m_runNote = -1;
    std::int64_t m_runStart = 0;
    int m_runFrames = 0;
    int m_runMisses = 0;
    double m_runCents = 0;
    // The note heard last, until a new onset.
    int m_answeredNote = -1;
};
