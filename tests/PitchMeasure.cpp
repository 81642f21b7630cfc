/*
 * Signal helpers for the audio tests: a pitch estimate based on the cumulative mean normalised
 * difference, and a search for the first loud sample.
 */
#include "PitchMeasure.h"

#include <cmath>

double MeasurePitch(const std::vector<float>& samples, std::size_t start, std::size_t length, int sampleRate,
                    double minHz, double maxHz) {
    // The lags cover one period of the highest pitch up to one period of the lowest. At 48000 Hz
    // with the default limits that is 40 to 800 samples.
    const auto minLag = static_cast<std::size_t>(std::floor(sampleRate / maxHz));
    const auto maxLag = static_cast<std::size_t>(std::ceil(sampleRate / minHz));
    // The window moved by maxLag + 1 must still lie inside the samples, because the difference is
    // computed one lag past maxLag to give the parabola its right-hand point.
    if (start + length + maxLag + 1 > samples.size() || minLag < 2)
        return 0;
    // d(lag): how much the window differs from itself moved by lag;
    // normalised by its running mean so that the first deep dip wins over
    // the dips at two and three periods.
    std::vector<double> normalised(maxLag + 2, 1.0);
    double runningSum = 0;
    for (std::size_t lag = 1; lag <= maxLag + 1; ++lag) {
        double difference = 0;
        for (std::size_t j = 0; j < length; ++j) {
            const double delta = double(samples[start + j]) - double(samples[start + j + lag]);
            difference += delta * delta;
        }
        runningSum += difference;
        // d'(lag) = d(lag) · lag / (d(1) + … + d(lag)). A silent window keeps every value at 1.0,
        // so it never dips below the threshold.
        normalised[lag] = runningSum > 0 ? difference * static_cast<double>(lag) / runningSum : 1.0;
    }
    constexpr double Threshold = 0.15;
    std::size_t best = 0;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        if (normalised[lag] < Threshold) {
            // Once the threshold is crossed, the search walks down to the bottom of that dip.
            while (lag + 1 <= maxLag && normalised[lag + 1] < normalised[lag])
                ++lag;
            best = lag;
            break;
        }
    }
    if (best == 0)
        return 0;
    const double before = normalised[best - 1];
    const double at = normalised[best];
    const double after = normalised[best + 1];
    const double curvature = before - 2 * at + after;
    // Vertex of the parabola through three points. With before 0.3, at 0.1 and after 0.2 the
    // curvature is 0.3 and the shift is about 0.17, so a best lag of 100 at 48000 Hz gives about
    // 479 Hz.
    const double shift = curvature > 0 ? 0.5 * (before - after) / curvature : 0.0;
    return sampleRate / (static_cast<double>(best) + shift);
}

// Compares magnitudes, so a negative swing counts as well.
std::size_t FirstSampleAbove(const std::vector<float>& samples, float threshold, std::size_t from) {
    for (std::size_t i = from; i < samples.size(); ++i)
        if (std::fabs(samples[i]) >= threshold)
            return i;
    return samples.size();
}
