#pragma once

#include <cstddef>
#include <vector>

// The fundamental of a stretch of mono samples, measured the way a tuner
// does it: the lag at which the signal best matches itself (the cumulative
// mean normalised difference), refined between samples with a parabola.
// Looks for pitches from minHz to maxHz in the window of `length` samples
// from `start`; 0 when nothing periodic is found.
double MeasurePitch(const std::vector<float>& samples, std::size_t start, std::size_t length, int sampleRate,
                    double minHz = 60.0, double maxHz = 1200.0);

// The first sample whose magnitude reaches threshold; samples.size() when none does.
std::size_t FirstSampleAbove(const std::vector<float>& samples, float threshold, std::size_t from = 0);
