#pragma once

#include "quiz/NoteNaming.h"
#include "quiz/NoteTable.h"

#include <QString>

#include <optional>

inline constexpr int NotesPerQuiz = 20;
inline constexpr int SecondsPerNote = 12;
inline constexpr int MaxNotePoints = 10;
inline constexpr int MinLevel = 1;
inline constexpr int MaxLevel = 12;
inline constexpr int CountdownIntervalMs = 1000;
// The time a note may take: SecondsPerNote unless the player chose another.
// NoTimeLimit stops no note: the countdown does not run and a right answer
// earns MaxNotePoints.
inline constexpr int NoTimeLimit = 0;
inline constexpr int TimeLimitChoices[] = {SecondsPerNote, 20, 30, NoTimeLimit};
// Whether seconds is one of the choices above. Inline: the record's module,
// which links none of the rules, reads stored times with it.
constexpr bool IsTimeLimitChoice(int seconds) {
    for (const int choice : TimeLimitChoices)
        if (choice == seconds)
            return true;
    return false;
}

// The quiz state: one set for the whole program, zero at start.
struct QuizState {
    int NoteIndex = 0;      // index into the note table of the current note
    int LastNoteIndex = 0;  // the note asked before; -1 = none yet in this quiz
    int PoolSize = 0;       // entries at the front of the table this quiz draws from
    int Level = 0;          // 1 to 12, written only by SetLevel
    int SecondsLeft = 0;    // the time limit down to 0; -1 once the note has timed out
    int NotesLeft = 0;      // notes still to come after the current one
    int Score = 0;          // points of the current or last quiz
    bool QuizRunning = false;
};

// How many entries at the front of the note table a quiz at this level draws from.
int PoolSizeFor(int level, TInputType inputType);

// Whether entry index may be asked with this input type and staff choice
// (the staves alternate: even entries treble, odd entries bass).
bool AdmissibleEntry(int index, TInputType inputType, TStaffChoice staffChoice);

// Points for a right answer with this many seconds left.
int PointsFor(int secondsLeft);

// How an answer went. The values are stored in the record: never renumber.
enum class AnswerVerdict : std::uint8_t { Right = 0, WrongLetter = 1, WrongOctave = 2, OutOfTime = 3 };

// The verdict on an answer code (see IsAnswerCode) given for a note. A
// played pitch is judged exactly, by its letter and octave.
AnswerVerdict JudgeAnswer(int code, const TNoteEntry& note);

// What the player is told of a verdict on answer code for a note: nothing
// for a right answer; the time-out message for OutOfTime.
std::optional<QString> VerdictMessage(AnswerVerdict verdict, int code, const TNoteEntry& note, NoteNaming naming);
bool IsAnswerCode(int code);
QString TimeoutMessage(const TNoteEntry& note, NoteNaming naming);
QString CloseQuestion();
