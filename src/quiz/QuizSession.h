#pragma once

#include "quiz/NoteTable.h"
#include "quiz/QuizRules.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class RandomSource;

// The verdict on one answer, or on a note that ran out of time, with what it
// judged. The session gives it once; the window shows it and the record
// keeps it as it is, so nothing judges an answer a second time.
struct QuizVerdict {
    // False when the code is no answer at all: the quiz goes on unchanged.
    bool judged = false;
    // How the answer went; OutOfTime for a note that ran out of time.
    AnswerVerdict kind = AnswerVerdict::Right;
    int answerCode = 0;  // the answer code judged; -1 when the time ran out
    int noteIndex = -1;  // the note table entry asked
    TNoteEntry note;     // and the entry itself
    int secondsLeft = 0; // on the countdown when the answer came; -1 when out of time
    // Points added to the score: those of the seconds left for a right
    // answer, 0 for a wrong one.
    int points = 0;
    // What the player is told about a wrong answer or a time-out; nothing for
    // a right one.
    std::optional<QString> message;

    bool right() const { return judged && kind == AnswerVerdict::Right; }
};

// What one tick of the countdown did.
struct TickOutcome {
    int secondsLeft = 0; // after the tick; -1 once the note has run out of time
    int noteIndex = -1;  // the note table entry asked
    TNoteEntry note;     // and the entry itself, when the tick ran it out of time
    // Set on the tick that runs the note out of time: what the player is told.
    std::optional<QString> timeoutMessage;
    // Set on that same tick: the verdict on the note, OutOfTime, no points.
    std::optional<QuizVerdict> timeout;
};

// One quiz as plain data: the note table for the input type, the options the
// quiz reads (input type, staff choice, level) and the state of the quiz
// itself. It draws its notes from the random source it is given, which must
// outlive it. Showing any of it is the caller's business.
class QuizSession {
public:
    // Another rule for choosing a note: given the random source, the state
    // (pool, the note asked before) and the options, the entry to ask. It
    // must keep to the admissible entries of the pool and never repeat the
    // note asked before.
    using NoteChooser = std::function<int(RandomSource& random, const QuizState& state, TInputType inputType,
                                          TStaffChoice staffChoice)>;

    explicit QuizSession(RandomSource& random);

    // The quiz state. Writable so that a caller can put the quiz into a
    // chosen position (a test, a benchmark); the operations below keep it
    // consistent otherwise.
    const QuizState& state() const { return m_state; }
    QuizState& state() { return m_state; }
    const TNoteTable& noteTable() const { return m_table; }
    // The entry of the note being asked.
    const TNoteEntry& currentNote() const { return m_table[static_cast<std::size_t>(m_state.NoteIndex)]; }
    bool running() const { return m_state.QuizRunning; }

    TInputType inputType() const { return m_inputType; }
    TStaffChoice staffChoice() const { return m_staffChoice; }
    // The table is not rebuilt here: see buildNoteTable.
    void setInputType(TInputType type) { m_inputType = type; }
    void setStaffChoice(TStaffChoice choice) { m_staffChoice = choice; }
    // The seconds each note of the next quiz may take, or NoTimeLimit. A
    // quiz keeps the limit it began with. False, leaving the limit as it
    // was, for a value that is not one of TimeLimitChoices.
    bool setTimeLimit(int seconds);
    int timeLimit() const { return m_timeLimit; }
    // The limit of the quiz running, or of the next one while none runs.
    int quizTimeLimit() const { return m_state.QuizRunning ? m_quizTimeLimit : m_timeLimit; }
    bool hasCountdown() const { return quizTimeLimit() != NoTimeLimit; }
    // False, leaving the level as it was, for a level outside 1 to 12.
    bool setLevel(int level);
    // How verdicts name the notes. The caller keeps it while a quiz runs, so
    // that a quiz is typed and told in the naming it began with.
    void setNoteNaming(NoteNaming naming) { m_naming = naming; }
    NoteNaming noteNaming() const { return m_naming; }

    // Rewrites the note table for the input type.
    void buildNoteTable();

    // Starts a quiz of NotesPerQuiz notes at the level and input type set;
    // the first note comes with next().
    void begin();
    // Moves on to the next note and chooses it, the countdown full again.
    // False when no note is left: the quiz is over and the caller ends it.
    bool next();
    // Chooses the note to ask: uniformly from the pool, never one the staff
    // choice rules out and never the note asked just before; or by the
    // chooser set, when there is one.
    void chooseNote();
    // An empty chooser restores the uniform choice.
    void setNoteChooser(NoteChooser chooser) { m_chooser = std::move(chooser); }
    // Judges an answer code for the current note and scores a right answer.
    // It does not move on: the caller shows the verdict, then calls next().
    QuizVerdict answer(int answerCode);
    // One second of the countdown. Without a time limit nothing counts
    // down and no note runs out of time.
    TickOutcome tick();
    void end() { m_state.QuizRunning = false; }

private:
    // One candidate index from the pool; chooseNote decides whether to take it.
    int drawCandidate();

    RandomSource* m_random;
    QuizState m_state;
    TNoteTable m_table{};
    TInputType m_inputType = TInputType::itNoteButtons;
    TStaffChoice m_staffChoice = TStaffChoice::scTreble;
    int m_timeLimit = SecondsPerNote;
    int m_quizTimeLimit = SecondsPerNote;
    NoteNaming m_naming = NoteNaming::English;
    NoteChooser m_chooser;
};
