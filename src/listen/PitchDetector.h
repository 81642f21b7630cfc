#pragma once

#include <optional>
#include <vector>

// The fundamental of a stretch of sound by the YIN method: the lag at which
// the sound best repeats itself, found on the difference of the sound with
// itself shifted, normalised by its running mean. The shortest lag whose
// normalised difference falls below a threshold is taken. Half the period
// stays above it even when the second harmonic is far stronger than the
// fundamental (a guitar's low strings), since the fundamental shifted by
// half its period is its own opposite; and the dips at two or three periods,
// often deeper, are never reached, so no note is read an octave down.
struct PitchEstimate {
    double frequency = 0;
    // The normalised difference at the period found: 0 for a sound that
    // repeats exactly, growing with noise and change.
    double aperiodicity = 1;
};

class PitchDetector {
public:
    // Finds fundamentals from lowestHz to highestHz in sound of this sample
    // rate; a stretch whose best lag differs from itself by more than the
    // threshold has no pitch.
    PitchDetector(int sampleRate, double lowestHz, double highestHz, double threshold = 0.12);

    int sampleRate() const { return m_sampleRate; }
    // How many samples estimate() reads: two of the longest periods.
    int windowLength() const { return 2 * m_maxLag; }

    // The pitch of windowLength() samples; nothing when they do not repeat.
    std::optional<PitchEstimate> estimate(const float* samples) const;

private:
    int m_sampleRate;
    int m_minLag;
    int m_maxLag;
    double m_threshold;
    mutable std::vector<float> m_difference;
    mutable std::vector<float> m_normalised;
};
