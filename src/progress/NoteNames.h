#pragma once

#include "quiz/NoteNaming.h"
#include "quiz/NoteTable.h"
#include "quiz/Pitches.h"
#include "quiz/QuizRules.h"
#include "record/QuizRecord.h"

#include <QString>

// Names of the record's values as the progress window and its export show
// them. Inline, so that the progress module, which links none of the
// program's code, names them the same way.

// The octave of a Step in scientific pitch: 4 from middle C up to the B
// above it.
inline qint64 OctaveOfStep(int step) {
    // Step 12 is middle C, C4; octaves begin at C, and steps below 0 never
    // come from the note table but are named all the same.
    // Worked in 64 bits: a Step read from a file may be any int.
    const qint64 fromMiddleC = qint64(step) - MiddleCStep;
    return 4 + (fromMiddleC >= 0 ? fromMiddleC / 7 : -((6 - fromMiddleC) / 7));
}

// "C4" for middle C: the letter and its octave in scientific pitch, as the
// export writes it in every language.
inline QString NoteName(int step) {
    return QChar(LetterOf(LetterIndexOf(((step % 7) + 7) % 7))) + QString::number(OctaveOfStep(step));
}

// The same in the player's naming: "H3", "Do4".
inline QString NoteName(int step, NoteNaming naming) {
    return LetterName(LetterIndexOf(((step % 7) + 7) % 7), naming) + QString::number(OctaveOfStep(step));
}

// What an answer code names: a letter ("C"), an exact note ("C4"), a pitch
// played on a MIDI keyboard ("F#3"), or nothing for a timeout (-1) or a code
// that names none of them. In English letters unless a naming is given.
inline QString AnswerCodeName(int answerCode, NoteNaming naming = NoteNaming::English) {
    if (AnswerCode::IsStep(answerCode))
        return NoteName(answerCode, naming);
    if (AnswerCode::IsPitch(answerCode))
        return PitchName(answerCode - AnswerCode::FirstPitch, naming);
    if (AnswerCode::IsLetter(answerCode))
        return LetterName(answerCode - AnswerCode::FirstLetter, naming);
    return QString();
}

inline QString InputTypeName(TInputType type) {
    switch (type) {
    case TInputType::itNoteButtons: return QStringLiteral("Note buttons");
    case TInputType::itPianoKeys: return QStringLiteral("Piano keys");
    case TInputType::itGuitar: return QStringLiteral("Guitar frets");
    }
    return QString();
}

inline QString StaffChoiceName(TStaffChoice choice) {
    switch (choice) {
    case TStaffChoice::scTreble: return QStringLiteral("Treble");
    case TStaffChoice::scBass: return QStringLiteral("Bass");
    case TStaffChoice::scAll: return QStringLiteral("Both staves");
    }
    return QString();
}

inline QString VerdictName(AnswerVerdict verdict) {
    switch (verdict) {
    case AnswerVerdict::Right: return QStringLiteral("right");
    case AnswerVerdict::WrongLetter: return QStringLiteral("wrong letter");
    case AnswerVerdict::WrongOctave: return QStringLiteral("wrong octave");
    case AnswerVerdict::OutOfTime: return QStringLiteral("out of time");
    }
    return QString();
}
