#pragma once

#include <cmath>

// The pitch of a Step (0 = E2 ... 25 = B5, the naturals counted upward) in
// equal temperament with A4 at 440 Hz: E2 is 82.41 Hz, middle C 261.63 Hz,
// B5 987.77 Hz.
inline double PitchOfStep(int step) {
    // Semitones above C of the naturals C, D, E, F, G, A, B.
    constexpr int SemitonesAboveC[] = {0, 2, 4, 5, 7, 9, 11};
    // Step 0 is E, the third natural of octave 2.
    const int fromC2 = step + 2;
    const int octave = 2 + fromC2 / 7;
    const int key = 12 * (octave + 1) + SemitonesAboveC[fromC2 % 7]; // A4 = 69
    return 440.0 * std::exp2((key - 69) / 12.0);
}
