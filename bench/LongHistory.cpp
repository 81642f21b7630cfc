/*
 * Builds a large benchmark record straight through SQLite. SqliteRecord::open first creates the
 * record file and its tables, and that record is then released. The same file is reopened with the
 * raw SQLite API, and every quiz with its answers and the per-note tallies goes in as a single
 * transaction. Every value is computed from the quiz number q and the note number n, so each run
 * writes the same rows; only the timestamps differ, since they are counted back from the current
 * time.
 */
#include "LongHistory.h"

#include "quiz/QuizRules.h"
#include "record/sqlite/SqliteRecord.h"

#include <QDateTime>
#include <QDir>

#include <sqlite3.h>

#include <algorithm>

// The record's own calls commit every answer, as a quiz must; 200,000 commits
// would take minutes, so the history goes in as one transaction in the
// record's tables, with each quiz's running sums as the record keeps them.
bool FillLongHistory(const QString& folder, std::string* error) {
    // The record is needed here only to create the file and its schema. When it cannot be opened,
    // its own reason becomes the error.
    RecordOpening opening = SqliteRecord::open(RecordOptions{folder, 0});
    if (!opening.record) {
        *error = opening.whyNot.toStdString();
        return false;
    }
    // This releases the record's own handle before the file is opened a second time below.
    opening.record.reset();
    sqlite3* db = nullptr;
    if (sqlite3_open(QDir(folder).filePath(QString::fromLatin1(RecordFileName)).toUtf8().constData(), &db) !=
        SQLITE_OK) {
        *error = "cannot open the database";
        // sqlite3_open can hand back a handle even when it fails, so the handle is closed here
        // too; closing a null handle does nothing.
        sqlite3_close(db);
        return false;
    }
    // Nothing written from here on lasts unless the COMMIT at the end succeeds.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* quiz = nullptr;
    sqlite3_stmt* answer = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO quizzes (id, started_ms, ended_ms, input_type, staff_choice, full_range, level, "
                       "score, completed, answered, right_count, answer_ms_total) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, 0, ?6, ?7, 1, ?8, ?9, ?10)",
                       -1, &quiz, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO answers (quiz_id, position, note_index, step, string, fret, answer_code, "
                       "verdict, seconds_left, points, answered_ms, answer_ms) "
                       "VALUES (?1, ?2, ?3, 12, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                       -1, &answer, nullptr);
    // A year of quizzes, the last ones today.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A year in milliseconds is 31,536,000,000. Divided by 10,000 quizzes, that gives 3,153,600
    // ms, about 52.6 minutes between quiz starts.
    const qint64 spacing = 365LL * 24 * 3600 * 1000 / LongHistoryQuizzes;
    for (int q = 1; q <= LongHistoryQuizzes; ++q) {
        // The input type cycles 0, 1, 2 with q. The level goes up by one every three quizzes and
        // wraps after MaxLevel, so each level is paired with every input type.
        const int input = q % 3;
        const int level = q / 3 % MaxLevel + 1;
        const int pool = PoolSizeFor(level, static_cast<TInputType>(input));
        // Quiz LongHistoryQuizzes starts now, and quiz 1 starts LongHistoryQuizzes - 1 spacings
        // earlier.
        const qint64 started = now - static_cast<qint64>(LongHistoryQuizzes - q) * spacing;
        int score = 0;
        int right = 0;
        qint64 totalMs = 0;
        for (int n = 1; n <= NotesPerQuiz; ++n) {
            // This picks a note from the level's pool. For example, q = 1 and n = 1 give 8 % pool.
            const int entry = (q * 7 + n) % pool;
            // An answer is wrong when entry + q is a multiple of 5, so roughly one answer in five
            // is wrong.
            const bool isRight = (entry + q) % 5 != 0;
            // Seconds left ranges over 4 to 11. For example, q = 1 and n = 1 give 4 + 2 = 6.
            const int seconds = 4 + (q + n) % 8;
            const int points = isRight ? std::min(seconds, MaxNotePoints) : 0;
            // The answer time is the part of the note's time that was used, plus 300 ms. With 6
            // seconds left, that is (SecondsPerNote - 6) * 1000 + 300.
            const int ms = (SecondsPerNote - seconds) * 1000 + 300;
            score += points;
            right += isRight ? 1 : 0;
            totalMs += ms;
            sqlite3_bind_int64(answer, 1, q);
            sqlite3_bind_int(answer, 2, n);
            sqlite3_bind_int(answer, 3, entry);
            // Only input type 2 gets a string (1 to 6, taken from the entry) and fret 0; the other
            // types store 0 and -1.
            sqlite3_bind_int(answer, 4, input == 2 ? entry % 6 + 1 : 0);
            sqlite3_bind_int(answer, 5, input == 2 ? 0 : -1);
            sqlite3_bind_int(answer, 6, isRight ? 102 : 100);
            sqlite3_bind_int(answer, 7, isRight ? 0 : 1);
            sqlite3_bind_int(answer, 8, seconds);
            sqlite3_bind_int(answer, 9, points);
            // Answers are stamped 3 seconds apart, starting 3 seconds after the quiz's start.
            sqlite3_bind_int64(answer, 10, started + n * 3000);
            sqlite3_bind_int(answer, 11, ms);
            sqlite3_step(answer);
            // Resetting lets the same statement run again. Every parameter is bound again on the
            // next pass.
            sqlite3_reset(answer);
        }
        sqlite3_bind_int64(quiz, 1, q);
        sqlite3_bind_int64(quiz, 2, started);
        // Each quiz is given a length of 65 seconds.
        sqlite3_bind_int64(quiz, 3, started + 65000);
        sqlite3_bind_int(quiz, 4, input);
        // The staff choice changes every 36 quizzes and cycles through 0, 1, 2.
        sqlite3_bind_int(quiz, 5, q / 36 % 3);
        sqlite3_bind_int(quiz, 6, level);
        sqlite3_bind_int(quiz, 7, score);
        sqlite3_bind_int(quiz, 8, NotesPerQuiz);
        sqlite3_bind_int(quiz, 9, right);
        sqlite3_bind_int64(quiz, 10, totalMs);
        sqlite3_step(quiz);
        sqlite3_reset(quiz);
    }
    sqlite3_finalize(quiz);
    sqlite3_finalize(answer);
    // The record's per-note sums, as it keeps them while answers come in.
    sqlite3_exec(db,
                 "INSERT INTO note_tallies SELECT q.input_type, q.staff_choice, q.level, a.note_index, a.step, "
                 "a.string, a.fret, COUNT(*), SUM(a.verdict = 0), SUM(a.answer_ms) "
                 "FROM quizzes q JOIN answers a ON a.quiz_id = q.id "
                 "GROUP BY q.input_type, q.staff_choice, q.level, a.note_index, a.step, a.string, a.fret",
                 nullptr, nullptr, nullptr);
    // The note_tallies rows are built from the quizzes and answers inserted in this same
    // transaction. SUM(verdict = 0) counts the right answers. Whether this COMMIT succeeds alone
    // decides the result, and on failure SQLite's message becomes the error.
    const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!committed)
        *error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return committed;
}
