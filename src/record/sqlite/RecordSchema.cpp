#include "record/sqlite/RecordSchema.h"

#include "record/sqlite/SqliteStatement.h"

namespace {

// Times are milliseconds since the epoch, UTC. A quiz keeps running sums of
// its answers (score, answered, right, answer time) so that lists and totals
// over thousands of quizzes never have to walk every answer. Quiz ids are
// never given out twice, also after the history was cleared: an answer still
// on its way for a cleared quiz can then never land in a later one.
constexpr char CreateQuizzes[] = R"sql(
CREATE TABLE quizzes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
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
    answer_ms_total INTEGER NOT NULL DEFAULT 0,
    seconds_per_note INTEGER NOT NULL DEFAULT 12
);
)sql";

constexpr char CreateAnswers[] = R"sql(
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
CREATE INDEX quizzes_by_kind ON quizzes (input_type, staff_choice, level, seconds_per_note, completed, score);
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

// Version 2 kept foreign keys off and gave a cleared quiz's id out again. A
// quiz cleared while it ran could so leave answers behind with no quiz, and a
// later quiz under the same id could find some of its places taken by them.
// Those answers were never counted in any running sum (the sums are kept by
// quiz id, and their quiz was gone), so removing them changes no total. A
// later quiz's own answers are exactly its first `answered` places; a row
// past them that was given before the quiz began is the cleared quiz's.
// The quizzes table is then made again with ids that are never reused.
constexpr char RemoveStrayAnswers[] = R"sql(
DELETE FROM answers WHERE NOT EXISTS (SELECT 1 FROM quizzes q WHERE q.id = answers.quiz_id);
DELETE FROM answers WHERE EXISTS (SELECT 1 FROM quizzes q WHERE q.id = answers.quiz_id
    AND answers.position > q.answered AND answers.answered_ms < q.started_ms);
)sql";

// Run between the new table's making (CreateQuizzes under the name
// quizzes_v3) and the indexes'.
constexpr char CopyQuizzes[] = R"sql(
INSERT INTO quizzes_v3 (id, started_ms, ended_ms, input_type, staff_choice, full_range, level, score, completed,
                        answered, right_count, answer_ms_total)
    SELECT id, started_ms, ended_ms, input_type, staff_choice, full_range, level, score, completed,
           answered, right_count, answer_ms_total FROM quizzes;
DROP TABLE quizzes;
ALTER TABLE quizzes_v3 RENAME TO quizzes;
)sql";

// Version 3 kept no time per note: every quiz until then gave each note 12
// seconds, the column's default. The quizzes of each time are a kind of
// their own, so the index of kinds takes the column too.
constexpr char FromVersion3[] = R"sql(
ALTER TABLE quizzes ADD COLUMN seconds_per_note INTEGER NOT NULL DEFAULT 12;
DROP INDEX IF EXISTS quizzes_by_kind;
DROP INDEX IF EXISTS quizzes_by_start;
)sql";

// Every column the program reads or writes; preparing these fails when a
// table or a column is missing.
constexpr const char* ExpectedColumns[] = {
    "SELECT id, started_ms, ended_ms, input_type, staff_choice, full_range, level, score, completed, answered, "
    "right_count, answer_ms_total, seconds_per_note FROM quizzes LIMIT 0",
    "SELECT quiz_id, position, note_index, step, string, fret, answer_code, verdict, seconds_left, points, "
    "answered_ms, answer_ms FROM answers LIMIT 0",
    "SELECT input_type, staff_choice, level, note_index, step, string, fret, asked, right_count, answer_ms_total "
    "FROM note_tallies LIMIT 0",
};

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
        if ((rc = Execute(db, CreateQuizzes)) != SQLITE_OK || (rc = Execute(db, CreateAnswers)) != SQLITE_OK)
            return rc;
    } else if (version == 1) {
        if ((rc = Execute(db, FromVersion1)) != SQLITE_OK)
            return rc;
    }
    if (version < 2 && (rc = Execute(db, CreateTallies)) != SQLITE_OK)
        return rc;
    // The quizzes table made anew drops its indexes with the old one.
    if (version > 0 && version < 3) {
        const QByteArray createQuizzesV3 = QByteArray(CreateQuizzes).replace("TABLE quizzes", "TABLE quizzes_v3");
        if ((rc = Execute(db, RemoveStrayAnswers)) != SQLITE_OK ||
            (rc = Execute(db, createQuizzesV3.constData())) != SQLITE_OK ||
            (rc = Execute(db, CopyQuizzes)) != SQLITE_OK)
            return rc;
    }
    if (version == 3 && (rc = Execute(db, FromVersion3)) != SQLITE_OK)
        return rc;
    if ((rc = Execute(db, CreateIndexes)) != SQLITE_OK)
        return rc;
    return Execute(db, "PRAGMA user_version = 4");
}

// A statement the program itself wrote fails with a plain SQLite error only
// when the tables are not what its version made: someone else changed them.
int SchemaFault(int rc) { return (rc & 0xff) == SQLITE_ERROR ? SQLITE_SCHEMA : rc; }

} // namespace

int CheckRecordSchema(sqlite3* db) {
    for (const char* sql : ExpectedColumns) {
        SqliteStatement probe(db, sql);
        if (probe.prepared() != SQLITE_OK)
            return SchemaFault(probe.prepared());
    }
    return SQLITE_OK;
}

int PrepareRecordSchema(sqlite3* db) {
    int version = 0;
    int rc = UserVersion(db, &version);
    if (rc != SQLITE_OK)
        return rc;
    if (version == RecordSchemaVersion)
        return CheckRecordSchema(db);
    if (version > RecordSchemaVersion)
        return SQLITE_MISMATCH;
    if (version < 0)
        return SQLITE_SCHEMA;
    // The version is read again inside the write lock: another copy may have
    // brought the file forward in the meantime.
    if ((rc = Execute(db, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return rc;
    rc = UserVersion(db, &version);
    if (rc == SQLITE_OK && version < 0)
        rc = SQLITE_SCHEMA;
    else if (rc == SQLITE_OK && version < RecordSchemaVersion)
        rc = SchemaFault(Migrate(db, version));
    // Nothing a migration leaves may point at a quiz that is not there.
    if (rc == SQLITE_OK) {
        SqliteStatement orphans(db, "PRAGMA foreign_key_check");
        const int found = orphans.step();
        rc = found == SQLITE_DONE ? SQLITE_OK : found == SQLITE_ROW ? SQLITE_SCHEMA : found;
    }
    if (rc == SQLITE_OK)
        rc = CheckRecordSchema(db);
    if (rc == SQLITE_OK)
        rc = Execute(db, "COMMIT");
    if (rc != SQLITE_OK)
        Execute(db, "ROLLBACK");
    return rc;
}
