#include "quiz/QuizRules.h"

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

bool IsAnswerCode(int code) { return AnswerCode::IsStep(code) || AnswerCode::IsLetter(code); }

namespace {
QString Picked(char picked, char real) {
    return QStringLiteral("You picked ") + QChar(picked) + QStringLiteral(", but the note was really ") + QChar(real);
}
} // namespace

namespace {
char PickedLetter(int code) {
    return AnswerCode::IsStep(code) ? LetterOf(LetterIndexOf(code)) : LetterOf(code - AnswerCode::FirstLetter);
}
} // namespace

AnswerVerdict JudgeAnswer(int code, const TNoteEntry& note) {
    if (AnswerCode::IsStep(code)) {
        if (code == note.Step)
            return AnswerVerdict::Right;
        if ((code - note.Step) % 7 == 0)
            return AnswerVerdict::WrongOctave;
        return AnswerVerdict::WrongLetter;
    }
    return PickedLetter(code) == note.Letter ? AnswerVerdict::Right : AnswerVerdict::WrongLetter;
}

std::optional<QString> VerdictMessage(AnswerVerdict verdict, int code, const TNoteEntry& note) {
    switch (verdict) {
    case AnswerVerdict::WrongOctave:
        return QStringLiteral("You picked the right note but in the wrong octave");
    case AnswerVerdict::WrongLetter:
        return Picked(PickedLetter(code), note.Letter);
    case AnswerVerdict::OutOfTime:
        return TimeoutMessage(note);
    case AnswerVerdict::Right:
        break;
    }
    return std::nullopt;
}

QString TimeoutMessage(const TNoteEntry& note) {
    return QStringLiteral("Sorry, out of time. The note was ") + QChar(note.Letter);
}

QString CloseQuestion() { return QStringLiteral("Quiz in progress. Really quit?"); }
