#pragma once

#include <optional>
#include <vector>

// The fundamental of a stretch of sound by the YIN method: the lag at which
// the sound best repeats itself, found on the difference of the sound with
// itself shifted, normalised by its running mean. Taking the first lag whose
// normalised difference falls below a threshold, rather than the deepest
// one, keeps a strong second harmonic (a guitar's low strings) from being
// taken for the note an octave up; the deeper dips at two or three periods
// are never reached.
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
