/*
 * Renders the tone shape as summed mono samples. start() takes a voice and cuts every sounding one
 * into a short fade. render() adds each active voice's samples, advancing its position and
 * retiring it at the tone's length or when its fade ends. sample() multiplies the attack, release
 * and cut-off envelopes by harmonics that die away, scaled so the tone never passes Peak.
 * RenderTone renders a single voice for exactly the tone's length.
 */
#include "sound/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A half cosine from 0 to 1 as x goes from 0 to 1: smooth at both ends.
double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

double HarmonicSum() {
    double sum = 0;
    for (double amplitude : ToneShape::Harmonics)
        sum += amplitude;
    return sum;
}

} // namespace

ToneMixer::ToneMixer(int sampleRate)
    : m_sampleRate(sampleRate), m_length(std::llround(ToneShape::LengthSeconds * sampleRate)),
      m_cutOffLength(std::max<std::int64_t>(1, std::llround(ToneShape::CutOffSeconds * sampleRate))) {}

void ToneMixer::start(double frequency) {
    Voice* free = nullptr;
    for (Voice& voice : m_voices) {
        if (!voice.active)
            free = free ? free : &voice;
        else if (voice.cutAt < 0)
            voice.cutAt = voice.position;
    }
    // The loop above has cut off every active voice, so when all four are busy, each is fading.
    // The voice with the largest position minus cutAt is furthest into its fade, and it is reused.
    if (!free) {
        free = &*std::max_element(m_voices.begin(), m_voices.end(), [](const Voice& a, const Voice& b) {
            return a.position - a.cutAt < b.position - b.cutAt;
        });
    }
    *free = Voice{frequency, 0, -1, true};
}

float ToneMixer::sample(const Voice& voice) const {
    const double t = static_cast<double>(voice.position) / m_sampleRate;
    double envelope = RaisedCosine(t / ToneShape::AttackSeconds) *
                      RaisedCosine((ToneShape::LengthSeconds - t) / ToneShape::ReleaseSeconds);
    if (voice.cutAt >= 0)
        envelope *= 1.0 - RaisedCosine(static_cast<double>(voice.position - voice.cutAt) / m_cutOffLength);
    double value = 0;
    // Harmonics above 45% of the sample rate would fold back as other
    // pitches; they are left out.
    const double nyquistMargin = 0.45 * m_sampleRate;
    for (std::size_t k = 0; k < ToneShape::Harmonics.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        if (n * voice.frequency >= nyquistMargin)
            break;
        // Higher harmonics die away sooner, as on a struck string.
        const double decay = std::exp(-t * (1.0 + 0.6 * static_cast<double>(k)) / ToneShape::DecaySeconds);
        value += ToneShape::Harmonics[k] * decay * std::sin(2 * std::numbers::pi * n * voice.frequency * t);
    }
    // Each sine term is at most its amplitude and each decay and envelope at most 1. Dividing by
    // the amplitudes' sum (1 + 0.42 + 0.2 + 0.1 = 1.72) therefore keeps a voice within ±Peak,
    // which is 0.5.
    return static_cast<float>(ToneShape::Peak / HarmonicSum() * envelope * value);
}

void ToneMixer::render(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& voice : m_voices) {
        for (std::size_t i = 0; i < frames && voice.active; ++i) {
            out[i] += sample(voice);
            ++voice.position;
            if (voice.position >= m_length || (voice.cutAt >= 0 && voice.position - voice.cutAt >= m_cutOffLength))
                voice.active = false;
        }
    }
}

bool ToneMixer::sounding() const {
    return std::any_of(m_voices.begin(), m_voices.end(), [](const Voice& voice) { return voice.active; });
}

std::vector<float> RenderTone(double frequency, int sampleRate) {
    ToneMixer mixer(sampleRate);
    mixer.start(frequency);
    std::vector<float> samples(static_cast<std::size_t>(std::llround(ToneShape::LengthSeconds * sampleRate)));
    mixer.render(samples.data(), samples.size());
    return samples;
}
