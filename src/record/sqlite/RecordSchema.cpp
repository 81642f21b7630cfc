#include "record/sqlite/RecordSchema.h"

#include "record/sqlite/SqliteStatement.h"

namespace {

// Times are milliseconds since the epoch, UTC. A quiz keeps running sums of
// its answers (score, answered, right, answer time) so that lists and totals
// over thousands of quizzes never have to walk every answer.
constexpr char CreateTables[] = R"sql(
CREATE TABLE quizzes (
    id INTEGER PRIMARY KEY,
    started_ms INTEGER NOT NULL,
    ended_ms INTEGER,
    input_type INTEGER NOT NULL,
    staff_choice INTEGER NOT NULL,
    full_range INTEGER NOT NULL,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL DEFAULT 0,
    completed INTEGER NOT NULL DEFAULT 0,
    answered INTEGER NOT NULL DEFAULT 0,
    right_count INTEGER NOT NULL DEFAULT 0,
    answer_ms_total INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE answers (
    quiz_id INTEGER NOT NULL REFERENCES quizzes(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    note_index INTEGER NOT NULL,
    step INTEGER NOT NULL,
    string INTEGER NOT NULL,
    fret INTEGER NOT NULL,
    answer_code INTEGER NOT NULL,
    verdict INTEGER NOT NULL,
    seconds_left INTEGER NOT NULL,
    points INTEGER NOT NULL,
    answered_ms INTEGER NOT NULL,
    answer_ms INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (quiz_id, position)
) WITHOUT ROWID;
)sql";

// Per-note sums for each kind of quiz, kept as answers come in, so that the
// accuracy of every note is read without walking every answer.
constexpr char CreateTallies[] = R"sql(
CREATE TABLE note_tallies (
    input_type INTEGER NOT NULL,
    staff_choice INTEGER NOT NULL,
    level INTEGER NOT NULL,
    note_index INTEGER NOT NULL,
    step INTEGER NOT NULL,
    string INTEGER NOT NULL,
    fret INTEGER NOT NULL,
    asked INTEGER NOT NULL,
    right_count INTEGER NOT NULL,
    answer_ms_total INTEGER NOT NULL,
    PRIMARY KEY (input_type, staff_choice, level, note_index, step, string, fret)
) WITHOUT ROWID;
INSERT INTO note_tallies
    SELECT q.input_type, q.staff_choice, q.level, a.note_index, a.step, a.string, a.fret,
           COUNT(*), SUM(a.verdict = 0), SUM(a.answer_ms)
    FROM quizzes q JOIN answers a ON a.quiz_id = q.id
    GROUP BY q.input_type, q.staff_choice, q.level, a.note_index, a.step, a.string, a.fret;
)sql";

constexpr char CreateIndexes[] = R"sql(
CREATE INDEX quizzes_by_kind ON quizzes (input_type, staff_choice, level, completed, score);
CREATE INDEX quizzes_by_start ON quizzes (started_ms);
)sql";

// Version 1 kept neither answer times nor the running sums, and a quiz's
// score only once it ended. Answer times are estimated from the countdown,
// which moved once a second from twelve.
constexpr char FromVersion1[] = R"sql(
ALTER TABLE quizzes ADD COLUMN answered INTEGER NOT NULL DEFAULT 0;
ALTER TABLE quizzes ADD COLUMN right_count INTEGER NOT NULL DEFAULT 0;
ALTER TABLE quizzes ADD COLUMN answer_ms_total INTEGER NOT NULL DEFAULT 0;
ALTER TABLE answers ADD COLUMN answer_ms INTEGER NOT NULL DEFAULT 0;
UPDATE answers SET answer_ms = CASE WHEN seconds_left < 0 THEN 13000 ELSE (12 - seconds_left) * 1000 END;
UPDATE quizzes SET
    answered = (SELECT COUNT(*) FROM answers WHERE quiz_id = quizzes.id),
    right_count = (SELECT COUNT(*) FROM answers WHERE quiz_id = quizzes.id AND verdict = 0),
    answer_ms_total = (SELECT COALESCE(SUM(answer_ms), 0) FROM answers WHERE quiz_id = quizzes.id);
UPDATE quizzes SET score = (SELECT COALESCE(SUM(points), 0) FROM answers WHERE quiz_id = quizzes.id)
    WHERE ended_ms IS NULL;
)sql";

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int UserVersion(sqlite3* db, int* version) {
    SqliteStatement query(db, "PRAGMA user_version");
    const int rc = query.step();
    if (rc != SQLITE_ROW)
        return rc;
    *version = query.number(0);
    return SQLITE_OK;
}

int Migrate(sqlite3* db, int version) {
    int rc = SQLITE_OK;
    if (version == 0) {
        if ((rc = Execute(db, CreateTables)) != SQLITE_OK)
            return rc;
    } else if (version == 1) {
        if ((rc = Execute(db, FromVersion1)) != SQLITE_OK)
            return rc;
    }
    if (version < 2 && ((rc = Execute(db, CreateTallies)) != SQLITE_OK || (rc = Execute(db, CreateIndexes)) != SQLITE_OK))
        return rc;
    return Execute(db, "PRAGMA user_version = 2");
}

} // namespace

int PrepareRecordSchema(sqlite3* db) {
    int version = 0;
    int rc = UserVersion(db, &version);
    if (rc != SQLITE_OK)
        return rc;
    if (version == RecordSchemaVersion)
        return SQLITE_OK;
    if (version > RecordSchemaVersion)
        return SQLITE_MISMATCH;
    // The version is read again inside the write lock: another copy may have
    // brought the file forward in the meantime.
    if ((rc = Execute(db, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return rc;
    rc = UserVersion(db, &version);
    if (rc == SQLITE_OK && version < RecordSchemaVersion)
        rc = Migrate(db, version);
    if (rc == SQLITE_OK)
        rc = Execute(db, "COMMIT");
    if (rc != SQLITE_OK)
        Execute(db, "ROLLBACK");
    return rc;
}
