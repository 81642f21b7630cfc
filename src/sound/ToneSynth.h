#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The tone played after an answer: a plucked, piano-like note made of a few
// harmonics that rise within a few milliseconds and die away over about a
// second, the higher ones sooner. Plain arithmetic on floats from -1 to 1,
// with nothing of a sound device, so that it can be checked sample by sample.
namespace ToneShape {
inline constexpr double AttackSeconds = 0.004;
// The fundamental falls by 1/e in this time: 40 dB down after a second.
inline constexpr double DecaySeconds = 0.22;
inline constexpr double LengthSeconds = 1.1;
// The last part of a tone is faded to silence, so it ends on zero.
inline constexpr double ReleaseSeconds = 0.08;
// A tone cut off by the next one fades out over this time instead of
// stopping dead, which would be heard as a click.
inline constexpr double CutOffSeconds = 0.008;
// Relative amplitudes of the fundamental and its first overtones.
inline constexpr std::array<double, 4> Harmonics = {1.0, 0.42, 0.2, 0.1};
// The loudest a tone gets: half of full scale, so that a tone fading out
// under the next one's attack never clips.
inline constexpr double Peak = 0.5;
} // namespace ToneShape

// The tones sounding on one output: the latest, and the ones it cut off
// while they fade out. start() and render() may be called in any order; the
// output is the sum of the voices.
class ToneMixer {
public:
    explicit ToneMixer(int sampleRate);

    int sampleRate() const { return m_sampleRate; }
    // Starts a tone of this fundamental (Hz) with the next sample rendered,
    // fading out whatever sounds.
    void start(double frequency);
    // Writes the next frames samples (mono) into out.
    void render(float* out, std::size_t frames);
    // Whether anything is still to be heard.
    bool sounding() const;

private:
    struct Voice {
        double frequency = 0;
        std::int64_t position = 0; // samples since the tone began
        std::int64_t cutAt = -1;   // where its cut-off fade began; -1 while not cut off
        bool active = false;
    };
    float sample(const Voice& voice) const;

    int m_sampleRate;
    std::int64_t m_length;
    std::int64_t m_cutOffLength;
    // A cut-off lasts a few milliseconds, so a few voices are enough even
    // for a burst of answers; when all are busy, the one furthest into its
    // fade makes room.
    std::array<Voice, 4> m_voices{};
};

// One whole tone from its first sample to its last, rendered alone.
std::vector<float> RenderTone(double frequency, int sampleRate);
