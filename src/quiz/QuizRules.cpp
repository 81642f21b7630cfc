#include "quiz/QuizRules.h"

#include "quiz/NoteNaming.h"
#include "quiz/Pitches.h"

#include <QCoreApplication>

#include <algorithm>

int PoolSizeFor(int level, TInputType inputType) {
    if (inputType != TInputType::itGuitar)
        return 2 * level + 2;
    return level <= 6 ? 3 * level : 2 * level + 6;
}

bool AdmissibleEntry(int index, TInputType inputType, TStaffChoice staffChoice) {
    if (inputType == TInputType::itGuitar)
        return true;
    const bool treble = index % 2 == 0;
    if (treble && staffChoice == TStaffChoice::scBass)
        return false;
    if (!treble && staffChoice == TStaffChoice::scTreble)
        return false;
    return true;
}

int PointsFor(int secondsLeft) { return std::min(secondsLeft, MaxNotePoints); }

bool IsAnswerCode(int code) {
    return AnswerCode::IsStep(code) || AnswerCode::IsLetter(code) || AnswerCode::IsPitch(code);
}

namespace {
// A note table's letter ("A" to "G") in the player's naming.
QString NameOfLetter(char letter, NoteNaming naming) { return LetterName(letter - 'A', naming); }

// What the player picked, as the verdict names it: a letter, or a black
// key's name ("F#").
QString PickedName(int code) {
    if (AnswerCode::IsPitch(code))
        return PitchClassName(code - AnswerCode::FirstPitch);
    if (AnswerCode::IsStep(code))
        return QChar(LetterOf(LetterIndexOf(code)));
    return QChar(LetterOf(code - AnswerCode::FirstLetter));
}

// The same in the player's naming, as the verdict shows it.
QString ShownPickedName(int code, NoteNaming naming) {
    if (AnswerCode::IsPitch(code))
        return PitchClassName(code - AnswerCode::FirstPitch, naming);
    if (AnswerCode::IsStep(code))
        return LetterName(LetterIndexOf(code), naming);
    return LetterName(code - AnswerCode::FirstLetter, naming);
}

// The verdict on an exact note (a Step, or a natural pitch's Step beyond the
// table) for the note asked.
AnswerVerdict JudgeStep(int step, const TNoteEntry& note) {
    if (step == note.Step)
        return AnswerVerdict::Right;
    if ((step - note.Step) % 7 == 0)
        return AnswerVerdict::WrongOctave;
    return AnswerVerdict::WrongLetter;
}
} // namespace

AnswerVerdict JudgeAnswer(int code, const TNoteEntry& note) {
    if (AnswerCode::IsStep(code))
        return JudgeStep(code, note);
    if (AnswerCode::IsPitch(code)) {
        // The quiz asks naturals only: a black key is always the wrong letter.
        const std::optional<int> step = StepOfPitch(code - AnswerCode::FirstPitch);
        return step ? JudgeStep(*step, note) : AnswerVerdict::WrongLetter;
    }
    return PickedName(code) == QChar(note.Letter) ? AnswerVerdict::Right : AnswerVerdict::WrongLetter;
}

std::optional<QString> VerdictMessage(AnswerVerdict verdict, int code, const TNoteEntry& note, NoteNaming naming) {
    switch (verdict) {
    case AnswerVerdict::WrongOctave:
        return QCoreApplication::translate("QuizRules", "You picked the right note but in the wrong octave");
    case AnswerVerdict::WrongLetter:
        return QCoreApplication::translate("QuizRules", "You picked %1, but the note was really %2")
            .arg(ShownPickedName(code, naming), NameOfLetter(note.Letter, naming));
    case AnswerVerdict::OutOfTime:
        return TimeoutMessage(note, naming);
    case AnswerVerdict::Right:
        break;
    }
    return std::nullopt;
}

QString TimeoutMessage(const TNoteEntry& note, NoteNaming naming) {
    return QCoreApplication::translate("QuizRules", "Sorry, out of time. The note was %1").arg(NameOfLetter(note.Letter, naming));
}

QString CloseQuestion() { return QCoreApplication::translate("QuizRules", "Quiz in progress. Really quit?"); }
