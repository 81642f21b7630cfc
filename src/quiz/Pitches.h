#pragma once

#include "quiz/Answer.h"
#include "quiz/NoteTable.h"

#include <QString>

#include <array>
#include <optional>

// Pitches as MIDI note numbers, which every instrument that reports what was
// played speaks: 60 is middle C (C4), 69 the A above it, 0 is C-1 and 127 the
// highest. Inline, so that a module linking none of the program's code names
// them the same way.
inline constexpr int LowestPitch = 0;
inline constexpr int HighestPitch = 127;
inline constexpr int MiddleCPitch = 60;

namespace PitchDetail {
// The letter of each semitone of an octave from C, counted from C (0 = C ...
// 6 = B); -1 for the five black keys.
inline constexpr std::array<int, 12> LetterFromC = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
// The Step of C-1, the lowest pitch: octave -1 is 8 octaves of 7 Steps below
// C4's Step.
inline constexpr int StepOfLowestC = MiddleCStep - 5 * 7;
// The names of the twelve semitones, black keys as sharps.
inline constexpr std::array<const char*, 12> Names = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
} // namespace PitchDetail

constexpr bool IsPitch(int midiNote) { return midiNote >= LowestPitch && midiNote <= HighestPitch; }

// The Step of a natural pitch, counted as the note table counts (E2 = 0,
// middle C = 12, B5 = 25) and continued beyond both ends, so a pitch the
// quiz never asks still has its letter and octave. Nothing for a black key
// or a number that is no pitch.
constexpr std::optional<int> StepOfPitch(int midiNote) {
    if (!IsPitch(midiNote))
        return std::nullopt;
    const int fromC = PitchDetail::LetterFromC[static_cast<std::size_t>(midiNote % 12)];
    if (fromC < 0)
        return std::nullopt;
    return PitchDetail::StepOfLowestC + (midiNote / 12) * 7 + fromC;
}

// "C", "F#": the pitch's name within its octave.
inline QString PitchClassName(int midiNote) {
    if (!IsPitch(midiNote))
        return QString();
    return QString::fromLatin1(PitchDetail::Names[static_cast<std::size_t>(midiNote % 12)]);
}

// "C4" for middle C, "F#3": the name and the octave in scientific pitch.
inline QString PitchName(int midiNote) {
    if (!IsPitch(midiNote))
        return QString();
    return PitchClassName(midiNote) + QString::number(midiNote / 12 - 1);
}

// The answer a pitch played for the note shown gives. With the octave rule
// (the full-range piano and the guitar) a natural of the note table's range
// answers with its Step, like a key of the drawn piano; with the letter rule
// (the letter buttons and the single octave) a natural answers with its
// letter, like a letter button. A black key, and under the octave rule a
// natural beyond the table's Steps, answers with the pitch itself, which the
// quiz judges exactly and names in its verdict. Nothing for a number that is
// no pitch.
constexpr std::optional<Answer> AnswerForPitch(int midiNote, bool octaveExact) {
    if (!IsPitch(midiNote))
        return std::nullopt;
    const std::optional<int> step = StepOfPitch(midiNote);
    if (!step)
        return Answer::pitch(midiNote);
    if (!octaveExact)
        return Answer::letter(LetterIndexOf(((*step % 7) + 7) % 7));
    if (*step >= 0 && *step <= MaxNoteStep)
        return Answer::step(*step);
    return Answer::pitch(midiNote);
}
