#include "listen/PitchDetector.h"

#include <algorithm>
#include <cmath>

PitchDetector::PitchDetector(int sampleRate, double lowestHz, double highestHz, double threshold)
    : m_sampleRate(sampleRate), m_minLag(std::max(2, int(std::floor(sampleRate / highestHz)))),
      m_maxLag(std::max(m_minLag + 2, int(std::ceil(sampleRate / lowestHz)))), m_threshold(threshold),
      m_difference(std::size_t(m_maxLag + 1)), m_normalised(std::size_t(m_maxLag + 1)) {}

std::optional<PitchEstimate> PitchDetector::estimate(const float* samples) const {
    // The difference of the first half with the sound shifted by each lag.
    const int width = m_maxLag;
    float* difference = m_difference.data();
    difference[0] = 0;
    for (int lag = 1; lag <= m_maxLag; ++lag) {
        const float* shifted = samples + lag;
        float sum = 0;
        for (int j = 0; j < width; ++j) {
            const float delta = samples[j] - shifted[j];
            sum += delta * delta;
        }
        difference[lag] = sum;
    }
    // Each difference against the mean of those at shorter lags: a lag
    // matching no better than average scores 1, a perfect repeat 0.
    float* normalised = m_normalised.data();
    normalised[0] = 1.0f;
    double running = 0;
    for (int lag = 1; lag <= m_maxLag; ++lag) {
        running += difference[lag];
        normalised[lag] = running > 0 ? float(difference[lag] * lag / running) : 1.0f;
    }
    int found = -1;
    for (int lag = m_minLag; lag < m_maxLag; ++lag) {
        if (normalised[lag] < m_threshold) {
            // On down to the bottom of this dip.
            while (lag + 1 < m_maxLag && normalised[lag + 1] < normalised[lag])
                ++lag;
            found = lag;
            break;
        }
    }
    if (found < 0)
        return std::nullopt;
    // The bottom between samples, through a parabola over its neighbours in
    // the plain difference: the normalisation leans the dip towards longer
    // lags and would read every note a little flat.
    double lag = found;
    const double before = difference[found - 1], at = difference[found], after = difference[found + 1];
    const double curvature = before - 2 * at + after;
    if (curvature > 0)
        lag += std::clamp(0.5 * (before - after) / curvature, -0.5, 0.5);
    return PitchEstimate{m_sampleRate / lag, std::max(0.0, double(normalised[found]))};
}
