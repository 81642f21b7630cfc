#pragma once

#include "quiz/NoteTable.h"
#include "quiz/NoteTally.h"
#include "quiz/QuizRules.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The record of quizzes and answers: plain values and one abstract class.
// The database behind it lives in a module of its own that is loaded when
// the first quiz begins, so nothing here names a database type.

// What a quiz was played with, fixed when it begins.
struct QuizSetup {
    QDateTime started;                     // UTC
    TInputType inputType = TInputType::itNoteButtons;
    TStaffChoice staffChoice = TStaffChoice::scTreble;
    bool fullRange = false;                // the piano's keyboard range
    int level = 1;
    // The seconds each note could take, NoTimeLimit for none. Quizzes of
    // different times are different kinds: their scores are never compared.
    int secondsPerNote = SecondsPerNote;
};

// One answer: the note asked and what became of it.
struct AnswerRow {
    int position = 0;       // 1 to 20 within its quiz
    int noteIndex = 0;      // the note table entry asked
    int step = 0;           // the Step of the note asked
    int string = 0;         // guitar: the string of the note asked, 1 to 6; else 0
    int fret = -1;          // guitar: its fret, 0 = open; else -1
    int answerCode = -1;    // the answer code given; -1 when the time ran out
    AnswerVerdict verdict = AnswerVerdict::Right;
    int secondsLeft = 0;    // on the countdown when answered; -1 when out of time
    int points = 0;
    int answerMs = 0;       // from the note appearing to the answer
    QDateTime answeredAt;   // UTC
};

// A quiz as read back. A quiz never ended (the program was killed or
// crashed) reads as ended early, with its score summed from its answers.
struct QuizRow {
    std::int64_t id = 0;
    QuizSetup setup;
    std::optional<QDateTime> ended; // UTC; none when the quiz was never ended
    int score = 0;
    bool completed = false;         // all twenty notes answered
    int answered = 0;
    int right = 0;
};

// Which quizzes a read-back covers; an unset field takes every value.
struct QuizFilter {
    std::optional<TInputType> inputType;
    std::optional<TStaffChoice> staffChoice;
    std::optional<int> level;
    std::optional<QDateTime> since; // quizzes started at or after this (UTC)
    bool completedOnly = false;
    // The time per note. The notes' tallies count every answer to a note,
    // whatever its time: this part of the filter leaves them alone.
    std::optional<int> secondsPerNote;
};

struct Totals {
    int quizzes = 0;
    int answers = 0;
    int right = 0;
    double averageMs = 0; // mean answer time; 0 without answers
};

struct BestScore {
    TInputType inputType = TInputType::itNoteButtons;
    TStaffChoice staffChoice = TStaffChoice::scTreble;
    int level = 1;
    int score = 0;
    int secondsPerNote = SecondsPerNote;
};

// The most recent quiz with the answers given in it, in the order asked.
struct QuizWithAnswers {
    QuizRow quiz;
    std::vector<AnswerRow> answers;
};

// One answer with the quiz it belongs to, as exported.
struct AnswerWithQuiz {
    QuizRow quiz;
    AnswerRow answer;
};

// The record. Every call that writes commits before it returns, so what was
// recorded survives a crash. A call that fails returns false (or nothing, or
// what it read so far) and leaves the reason in lastError(); a call that
// succeeds leaves lastError() empty, so a reader tells a failed read from an
// empty history.
class QuizRecord {
public:
    virtual ~QuizRecord() = default;

    // --- Writing ----------------------------------------------------------
    // The new quiz's id, or nothing.
    virtual std::optional<std::int64_t> beginQuiz(const QuizSetup& setup) = 0;
    virtual bool recordAnswer(std::int64_t quizId, const AnswerRow& answer) = 0;
    virtual bool endQuiz(std::int64_t quizId, const QDateTime& ended, int score, bool completed) = 0;
    // Removes every quiz and answer. Quiz ids are never given out again.
    virtual bool clearHistory() = 0;

    // --- Reading back -----------------------------------------------------
    // Quizzes in the order they were started.
    virtual std::vector<QuizRow> quizzes(const QuizFilter& filter) const = 0;
    // Per-note counts over the filtered quizzes' answers, in note table order
    // within each input type.
    virtual std::vector<NoteTally> noteTallies(const QuizFilter& filter) const = 0;
    // Per-note counts over the last `answers` answers given with this input
    // type: the recent record that weak-note practice reads.
    virtual std::vector<NoteTally> recentTallies(TInputType inputType, int answers) const = 0;
    virtual Totals totals(const QuizFilter& filter) const = 0;
    // The best completed quiz's score for each input type, staff choice,
    // level and time per note played.
    virtual std::vector<BestScore> bestScores() const = 0;
    // The best completed quiz's score of the same kind and level as setup:
    // the same input type and staff choice, and for the piano the same
    // keyboard range, which asks other notes.
    virtual std::optional<int> bestScore(const QuizSetup& setup) const = 0;
    // The quiz started last among those with at least one answer, with its
    // answers; nothing when no quiz was answered (or the read failed).
    virtual std::optional<QuizWithAnswers> lastQuiz() const = 0;
    // Every answer with its quiz, in the order given; the visitor returns
    // false to stop early.
    virtual bool forEachAnswer(const std::function<bool(const AnswerWithQuiz&)>& visit) const = 0;

    // Why the last call failed, in plain words for the player; empty when it
    // succeeded.
    virtual QString lastError() const = 0;
    // Whether a call, or the reading of every page after an unclean close,
    // found the file damaged; opening it again with checkEveryPage then
    // moves it aside.
    virtual bool foundDamage() const = 0;
    // The record's file: nothing else may be written over it or beside it.
    virtual QString filePath() const = 0;
};

// What opening the record gives: the record, or the plain reason it could not
// be opened. A damaged file moved aside is named in setAside; the record then
// starts afresh and works.
struct RecordOpening {
    std::unique_ptr<QuizRecord> record;
    QString whyNot;
    QString setAside;
};

// Options for opening; tests use maxPages to make a database that cannot
// grow.
struct RecordOptions {
    QString folder;      // holds the database file; created when missing
    int maxPages = 0;    // 0: no limit
    // Reads every page for damage before the record is given. Without it
    // only the pages every quiz touches are read then; when the last
    // program to write the file did not close it, every page is read in the
    // background, and foundDamage() tells what that found.
    bool checkEveryPage = false;
};

// The database file's name in its folder.
inline constexpr char RecordFileName[] = "record.sqlite";

// The interface the record module is built against: its name and version,
// raised whenever a type or call above changes, so that the program never
// calls a record module built for another layout.
inline constexpr char RecordInterface[] = "quavelet.record/2";

// The entry point the record module exports, by this name, with C linkage:
// fills opening from options.
inline constexpr char RecordEntryPoint[] = "quavelet_open_record";
using RecordOpenFunction = void (*)(const RecordOptions* options, RecordOpening* opening);
