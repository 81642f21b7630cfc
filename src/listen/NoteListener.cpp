#include "listen/NoteListener.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The analysis runs near this rate whatever the input's: it holds every
// overtone that tells one note from another, and a quarter of the work of
// 96 kHz input.
constexpr int AnalysisRate = 24000;
// A fresh pitch every 3 ms: an answer waits at most this long past the
// moment the note has been held long enough.
constexpr double HopSeconds = 0.003;
// The level is measured over this many hops (15 ms, more than the longest
// period heard, so that a steady low note reads as a steady level).
constexpr std::size_t LevelHops = 5;
// A note starts anew when the level of the last 15 ms stands this far above
// that of the 15 ms before, or its brightness (the level of the sound's
// changes from sample to sample) this far: a string plucked again, a key
// struck again. A held note, even one that dies away, never rises so fast.
constexpr double OnsetRiseDb = 6.0;
constexpr double OnsetBrighterDb = 9.0;
constexpr double SilenceDb = -120.0;

double Decibels(double energy) { return energy > 1e-12 ? 10.0 * std::log10(energy) : SilenceDb; }

int DecimationFor(int sampleRate) { return std::max(1, int(std::lround(double(sampleRate) / AnalysisRate))); }

} // namespace

NoteListener::NoteListener(int sampleRate)
    : m_inputRate(std::max(1, sampleRate)), m_decimation(DecimationFor(m_inputRate)),
      m_detector(m_inputRate / m_decimation, LowestHz, HighestHz),
      m_hop(std::max(1, int(std::lround(m_detector.sampleRate() * HopSeconds)))) {
    m_window.assign(std::size_t(m_detector.windowLength()), 0.0f);
    m_window.reserve(m_window.size() + std::size_t(m_hop));
}

void NoteListener::setReference(double a4) {
    m_reference = std::isfinite(a4) ? std::clamp(a4, LowestReference, HighestReference) : 440.0;
}

void NoteListener::feed(const float* samples, std::size_t count,
                        const std::function<void(const HeardNote&)>& heard) {
    for (std::size_t i = 0; i < count; ++i) {
        ++m_position;
        // A sample that is no number (a broken device) counts as silence.
        const float sample = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // Averaging each few input samples into one is the low-pass filter
        // the lower rate needs: what it lets through above the new Nyquist
        // rate is far above any fundamental heard.
        m_decimationSum += sample;
        if (++m_decimationCount < m_decimation)
            continue;
        m_window.push_back(m_decimationSum / float(m_decimation));
        m_decimationSum = 0;
        m_decimationCount = 0;
        ++m_analysed;
        if (m_window.size() == std::size_t(m_detector.windowLength() + m_hop))
            analyse(heard);
    }
}

namespace {
// The mean of the last `count` values and of those before them.
std::pair<double, double> RecentAndBefore(const std::vector<double>& values, std::size_t count) {
    const std::size_t n = values.size();
    const std::size_t recent = std::min(n, count);
    const auto split = values.end() - std::ptrdiff_t(recent);
    const double now = std::accumulate(split, values.end(), 0.0) / double(recent);
    const double before = n > recent ? std::accumulate(values.begin(), split, 0.0) / double(n - recent) : 0.0;
    return {now, before};
}

void Keep(std::vector<double>& values, double value, std::size_t most) {
    values.push_back(value);
    if (values.size() > most)
        values.erase(values.begin());
}
} // namespace

void NoteListener::noteLevel(double energy, double brightEnergy) {
    Keep(m_blockLevels, energy, 2 * LevelHops);
    Keep(m_blockBrightness, brightEnergy, 2 * LevelHops);
    const auto [now, before] = RecentAndBefore(m_blockLevels, LevelHops);
    const auto [brightNow, brightBefore] = RecentAndBefore(m_blockBrightness, LevelHops);
    m_level = Decibels(now);
    // A note struck or plucked again: the sound grows louder at once, and
    // brighter still, since a string's overtones die first and come back
    // with every pluck, while a held or dying note only grows duller.
    const bool struck = m_level >= m_gate && (m_level >= Decibels(before) + OnsetRiseDb ||
                                              Decibels(brightNow) >= Decibels(brightBefore) + OnsetBrighterDb);
    if (struck) {
        // The same note struck again is heard again; it must be held anew.
        m_answeredNote = -1;
        if (Decibels(before) >= m_gate)
            resetRun();
    }
}

void NoteListener::resetRun() {
    m_runNote = -1;
    m_runFrames = 0;
    m_runMisses = 0;
    m_runCents = 0;
}

void NoteListener::analyse(const std::function<void(const HeardNote&)>& heard) {
    // The newest hop's energy gives the level; then the window moves on.
    const std::size_t length = std::size_t(m_detector.windowLength());
    double energy = 0;
    double brightness = 0;
    for (std::size_t i = length; i < m_window.size(); ++i) {
        energy += double(m_window[i]) * m_window[i];
        const double change = double(m_window[i]) - m_window[i - 1];
        brightness += change * change;
    }
    m_window.erase(m_window.begin(), m_window.begin() + m_hop);
    noteLevel(energy / m_hop, brightness / m_hop);

    std::optional<PitchEstimate> pitch;
    if (m_level >= m_gate)
        pitch = m_detector.estimate(m_window.data());
    std::optional<int> note;
    double cents = 0;
    if (pitch) {
        const double semitones = 69.0 + 12.0 * std::log2(pitch->frequency / m_reference);
        const long nearest = std::lround(semitones);
        cents = 100.0 * (semitones - double(nearest));
        if (std::abs(cents) <= CentsFromSemitone && nearest >= 0 && nearest <= 127)
            note = int(nearest);
    }
    if (!note) {
        // One frame lost in a held note (a burst of noise, a frame across a
        // bow change) is forgiven; two end the run.
        if (++m_runMisses > 1)
            resetRun();
        return;
    }
    if (*note != m_runNote) {
        m_runNote = *note;
        // The run counts from the first sound its first frame looked at.
        m_runStart = m_analysed - std::int64_t(length);
        m_runFrames = 0;
        m_runCents = 0;
    }
    ++m_runFrames;
    m_runMisses = 0;
    m_runCents += cents;
    const double held = double(m_analysed - m_runStart) / m_detector.sampleRate();
    if (m_runNote != m_answeredNote && m_runFrames >= HeldFrames && held >= HeldSeconds) {
        m_answeredNote = m_runNote;
        if (heard)
            heard(HeardNote{m_runNote, m_runCents / m_runFrames, m_position});
    }
}
