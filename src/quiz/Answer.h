#pragma once

#include "quiz/NoteTable.h"

#include <optional>

// An answer as a source gives it, before the quiz judges it: a letter alone
// (a letter button, a typed letter, a key of the one-octave piano), an
// exact note (a key of the full piano, a guitar position, a MIDI key), or a
// pitch the note table has no Step for (a black key, a key beyond E2 to B5),
// judged exactly and named in the verdict.
class Answer {
public:
    // A letter by its index, 0 = A ... 6 = G.
    static constexpr Answer letter(int letterIndex) { return Answer(AnswerCode::ForLetter(letterIndex)); }
    // An exact note by its Step.
    static constexpr Answer step(int step) { return Answer(step); }
    // A pitch by its MIDI note number (60 = middle C).
    static constexpr Answer pitch(int midiNote) { return Answer(AnswerCode::ForPitch(midiNote)); }
    constexpr bool isStep() const { return AnswerCode::IsStep(m_code); }
    constexpr bool isLetter() const { return AnswerCode::IsLetter(m_code); }
    constexpr bool isPitch() const { return AnswerCode::IsPitch(m_code); }
    // The answer code the quiz judges.
    constexpr int code() const { return m_code; }

    friend constexpr bool operator==(const Answer&, const Answer&) = default;

private:
    explicit constexpr Answer(int code) : m_code(code) {}
    int m_code;
};
