#include "record/sqlite/SqliteRecord.h"

#include "record/sqlite/RecordSchema.h"
#include "record/sqlite/SqliteStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A write waits this long for a reader's checkpoint at most; a quiz never
// waits on a file another program holds.
constexpr int BusyTimeoutMs = 100;

struct Attempt {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
};

bool IsDamage(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }

QString Text(const SqliteStatement& statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(statement.text(column)));
}

void Close(sqlite3* db, bool damaged) {
    // Closing the last connection copies the write-ahead log into the main
    // file; a damaged file is kept exactly as it was found.
    if (damaged)
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db);
}

// Reads to the end of both tables, where every quiz writes: damage there
// would stop the next quiz's first write.
constexpr char ProbeNewestRows[] = "SELECT (SELECT MAX(id) FROM quizzes), "
                                   "(SELECT quiz_id FROM answers ORDER BY quiz_id DESC, position DESC LIMIT 1)";

int CheckPages(sqlite3* db, const char* sql, bool reportsOk) {
    SqliteStatement check(db, sql);
    const int rc = check.step();
    if (rc != SQLITE_ROW)
        return rc;
    if (reportsOk && Text(check, 0) != QLatin1String("ok"))
        return SQLITE_CORRUPT;
    return SQLITE_OK;
}

Attempt TryOpen(const QString& path, const RecordOptions& options) {
    // A log left beside the file means its last writer never closed it: a
    // crash or a kill, after which every page is worth a look.
    const bool checkEveryPage = options.checkEveryPage || QFileInfo::exists(path + QStringLiteral("-wal"));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    const auto fail = [&](int code) {
        code &= 0xff;
        Close(db, IsDamage(code));
        return Attempt{nullptr, code};
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    if (options.maxPages > 0) {
        const QByteArray limit = "PRAGMA max_page_count = " + QByteArray::number(options.maxPages);
        if ((rc = sqlite3_exec(db, limit.constData(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc);
    }
    // Synchronous NORMAL: a committed answer survives the program's crash or
    // kill at once; only a power cut may lose the last few.
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    {
        // Write-ahead logging lets every answer commit without waiting for
        // the disk, and lets a reader look on while a quiz writes.
        SqliteStatement wal(db, "PRAGMA journal_mode = WAL");
        rc = wal.step();
        if (rc != SQLITE_ROW)
            return fail(rc);
        // A file that cannot be written stays in its old journal mode.
        if (Text(wal, 0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            return fail(SQLITE_READONLY);
    }
    // Reading every page of a record of 10,000 quizzes takes a sixth of a
    // second; a quiz does not wait for that after a clean close.
    if (checkEveryPage && (rc = CheckPages(db, "PRAGMA quick_check(1)", true)) != SQLITE_OK)
        return fail(rc);
    if ((rc = PrepareRecordSchema(db)) != SQLITE_OK)
        return fail(rc);
    if ((rc = CheckPages(db, ProbeNewestRows, false)) != SQLITE_OK)
        return fail(rc);
    return Attempt{db, SQLITE_OK};
}

// Renames the file and its log to a free dated name, never replacing a file;
// the new name, or nothing when the file could not be moved.
QString MoveAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        QString aside = path + QStringLiteral(".damaged-") + stamp;
        if (n > 1)
            aside += QLatin1Char('-') + QString::number(n);
        if (QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")))
            continue;
        if (!QFile::rename(path, aside))
            return QString();
        for (const char* suffix : {"-wal", "-shm"}) {
            const QString companion = path + QLatin1String(suffix);
            if (QFileInfo::exists(companion))
                QFile::rename(companion, aside + QLatin1String(suffix));
        }
        return aside;
    }
    return QString();
}

std::int64_t Ms(const QDateTime& time) { return time.toMSecsSinceEpoch(); }
QDateTime Time(std::int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); }

// The WHERE clause for a quiz filter over the table alias q, with its
// bindings in order.
QByteArray Where(const QuizFilter& filter, std::vector<std::int64_t>& bindings) {
    QByteArray sql = " WHERE 1";
    const auto add = [&](const char* condition, std::int64_t value) {
        sql += " AND ";
        sql += condition;
        bindings.push_back(value);
    };
    if (filter.inputType)
        add("q.input_type = ?", static_cast<int>(*filter.inputType));
    if (filter.staffChoice)
        add("q.staff_choice = ?", static_cast<int>(*filter.staffChoice));
    if (filter.level)
        add("q.level = ?", *filter.level);
    if (filter.since)
        add("q.started_ms >= ?", Ms(*filter.since));
    if (filter.completedOnly)
        sql += " AND q.completed = 1";
    return sql;
}

// Runs a prepared statement that returns no rows, leaving it ready to run
// again.
int StepOnce(SqliteStatement& statement) {
    const int rc = statement.step();
    statement.reset();
    return rc;
}

void Bind(SqliteStatement& statement, const std::vector<std::int64_t>& bindings) {
    for (std::size_t i = 0; i < bindings.size(); ++i)
        statement.bind(static_cast<int>(i) + 1, bindings[i]);
}

constexpr char QuizColumns[] = "q.id, q.started_ms, q.ended_ms, q.input_type, q.staff_choice, q.full_range, "
                               "q.level, q.score, q.completed, q.answered, q.right_count";

QuizRow ReadQuiz(const SqliteStatement& row) {
    QuizRow quiz;
    quiz.id = row.integer(0);
    quiz.setup.started = Time(row.integer(1));
    if (!row.isNull(2))
        quiz.ended = Time(row.integer(2));
    quiz.setup.inputType = static_cast<TInputType>(row.number(3));
    quiz.setup.staffChoice = static_cast<TStaffChoice>(row.number(4));
    quiz.setup.fullRange = row.number(5) != 0;
    quiz.setup.level = row.number(6);
    quiz.score = row.number(7);
    quiz.completed = row.number(8) != 0;
    quiz.answered = row.number(9);
    quiz.right = row.number(10);
    return quiz;
}

} // namespace

QString RecordErrorText(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("the disk is full");
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("folder is read-only");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("file in use elsewhere");
    case SQLITE_MISMATCH:
        return QStringLiteral("file from a newer version");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("file is damaged");
    case SQLITE_IOERR:
        return QStringLiteral("disk error");
    case SQLITE_NOMEM:
        return QStringLiteral("out of memory");
    default:
        return QStringLiteral("database error %1").arg(rc);
    }
}

RecordOpening SqliteRecord::open(const RecordOptions& options) {
    RecordOpening opening;
    const QFileInfo folder(options.folder);
    if (options.folder.isEmpty() || (folder.exists() && !folder.isDir()) || !QDir().mkpath(options.folder)) {
        opening.whyNot = QStringLiteral("folder cannot be made");
        return opening;
    }
    const QString path = QDir(options.folder).filePath(QLatin1String(RecordFileName));
    // A pipe or a device in the file's place would hang or harm the reads.
    const QFileInfo file(path);
    if (file.exists() && !file.isFile()) {
        opening.whyNot = QStringLiteral("not a regular file");
        return opening;
    }
    Attempt attempt = TryOpen(path, options);
    if (IsDamage(attempt.rc)) {
        opening.setAside = MoveAside(path);
        if (opening.setAside.isEmpty()) {
            opening.whyNot = QStringLiteral("damaged file cannot be moved");
            return opening;
        }
        attempt = TryOpen(path, options);
    }
    if (!attempt.db) {
        opening.whyNot = RecordErrorText(attempt.rc);
        return opening;
    }
    opening.record.reset(new SqliteRecord(attempt.db));
    return opening;
}

SqliteRecord::SqliteRecord(sqlite3* db)
    : m_db(db),
      m_insertAnswer(std::make_unique<SqliteStatement>(
          db, "INSERT INTO answers (quiz_id, position, note_index, step, string, fret, answer_code, verdict, "
              "seconds_left, points, answered_ms, answer_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      m_addToQuiz(std::make_unique<SqliteStatement>(
          db, "UPDATE quizzes SET score = score + ?2, answered = answered + 1, right_count = right_count + ?3, "
              "answer_ms_total = answer_ms_total + ?4 WHERE id = ?1")),
      m_addToTally(std::make_unique<SqliteStatement>(
          db, "INSERT INTO note_tallies SELECT input_type, staff_choice, level, ?2, ?3, ?4, ?5, 1, ?6, ?7 "
              "FROM quizzes WHERE id = ?1 ON CONFLICT DO UPDATE SET asked = asked + 1, "
              "right_count = right_count + excluded.right_count, "
              "answer_ms_total = answer_ms_total + excluded.answer_ms_total")) {}

SqliteRecord::~SqliteRecord() {
    m_insertAnswer.reset();
    m_addToQuiz.reset();
    m_addToTally.reset();
    sqlite3_close_v2(m_db);
}

bool SqliteRecord::failed(int rc) const {
    m_lastError = RecordErrorText(rc);
    m_foundDamage = m_foundDamage || IsDamage(rc & 0xff);
    return false;
}

bool SqliteRecord::execute(const char* sql) const {
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || failed(rc);
}

std::optional<std::int64_t> SqliteRecord::beginQuiz(const QuizSetup& setup) {
    SqliteStatement insert(m_db, "INSERT INTO quizzes (started_ms, input_type, staff_choice, full_range, level) "
                                 "VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, Ms(setup.started))
        .bind(2, static_cast<int>(setup.inputType))
        .bind(3, static_cast<int>(setup.staffChoice))
        .bind(4, setup.fullRange ? 1 : 0)
        .bind(5, setup.level);
    const int rc = insert.step();
    if (rc != SQLITE_DONE) {
        failed(rc);
        return std::nullopt;
    }
    return sqlite3_last_insert_rowid(m_db);
}

bool SqliteRecord::recordAnswer(std::int64_t quizId, const AnswerRow& answer) {
    // The answer and the quiz's running sums commit together or not at all.
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    const int right = answer.verdict == AnswerVerdict::Right ? 1 : 0;
    int rc = StepOnce(m_insertAnswer->bind(1, quizId)
                          .bind(2, answer.position)
                          .bind(3, answer.noteIndex)
                          .bind(4, answer.step)
                          .bind(5, answer.string)
                          .bind(6, answer.fret)
                          .bind(7, answer.answerCode)
                          .bind(8, static_cast<int>(answer.verdict))
                          .bind(9, answer.secondsLeft)
                          .bind(10, answer.points)
                          .bind(11, Ms(answer.answeredAt))
                          .bind(12, answer.answerMs));
    if (rc == SQLITE_DONE)
        rc = StepOnce(m_addToQuiz->bind(1, quizId).bind(2, answer.points).bind(3, right).bind(4, answer.answerMs));
    if (rc == SQLITE_DONE)
        rc = StepOnce(m_addToTally->bind(1, quizId)
                          .bind(2, answer.noteIndex)
                          .bind(3, answer.step)
                          .bind(4, answer.string)
                          .bind(5, answer.fret)
                          .bind(6, right)
                          .bind(7, answer.answerMs));
    if (rc == SQLITE_DONE)
        rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return true;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return failed(rc);
}

bool SqliteRecord::endQuiz(std::int64_t quizId, const QDateTime& ended, int score, bool completed) {
    SqliteStatement update(m_db, "UPDATE quizzes SET ended_ms = ?, score = ?, completed = ? WHERE id = ?");
    update.bind(1, Ms(ended)).bind(2, score).bind(3, completed ? 1 : 0).bind(4, quizId);
    const int rc = update.step();
    return rc == SQLITE_DONE || failed(rc);
}

bool SqliteRecord::clearHistory() {
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    if (execute("DELETE FROM note_tallies; DELETE FROM answers; DELETE FROM quizzes;") && execute("COMMIT"))
        return true;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

std::vector<QuizRow> SqliteRecord::quizzes(const QuizFilter& filter) const {
    std::vector<std::int64_t> bindings;
    const QByteArray sql =
        QByteArray("SELECT ") + QuizColumns + " FROM quizzes q" + Where(filter, bindings) + " ORDER BY q.started_ms, q.id";
    SqliteStatement query(m_db, sql.constData());
    Bind(query, bindings);
    std::vector<QuizRow> rows;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW)
        rows.push_back(ReadQuiz(query));
    if (rc != SQLITE_DONE)
        failed(rc);
    return rows;
}

std::vector<NoteTally> SqliteRecord::tallies(const QByteArray& sql, const std::vector<std::int64_t>& bindings) const {
    SqliteStatement query(m_db, sql.constData());
    Bind(query, bindings);
    std::vector<NoteTally> rows;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        NoteTally tally;
        tally.inputType = static_cast<TInputType>(query.number(0));
        tally.noteIndex = query.number(1);
        tally.step = query.number(2);
        tally.string = query.number(3);
        tally.fret = query.number(4);
        tally.asked = query.number(5);
        tally.right = query.number(6);
        tally.averageMs = query.real(7);
        rows.push_back(tally);
    }
    if (rc != SQLITE_DONE)
        failed(rc);
    return rows;
}

std::vector<NoteTally> SqliteRecord::noteTallies(const QuizFilter& filter) const {
    std::vector<std::int64_t> bindings;
    // The kept sums answer a filter on the kind of quiz; a time or the end
    // of the quizzes needs every answer.
    if (!filter.since && !filter.completedOnly) {
        const QByteArray sql = "SELECT q.input_type, q.note_index, q.step, q.string, q.fret, SUM(q.asked), "
                               "SUM(q.right_count), CAST(SUM(q.answer_ms_total) AS REAL) / SUM(q.asked) "
                               "FROM note_tallies q" +
                               Where(filter, bindings) +
                               " GROUP BY q.input_type, q.note_index, q.step, q.string, q.fret ORDER BY 1, 2, 3";
        return tallies(sql, bindings);
    }
    const QByteArray sql = "SELECT q.input_type, a.note_index, a.step, a.string, a.fret, COUNT(*), "
                           "SUM(a.verdict = 0), AVG(a.answer_ms) FROM quizzes q JOIN answers a ON a.quiz_id = q.id" +
                           Where(filter, bindings) +
                           " GROUP BY q.input_type, a.note_index, a.step, a.string, a.fret ORDER BY 1, 2, 3";
    return tallies(sql, bindings);
}

std::vector<NoteTally> SqliteRecord::recentTallies(TInputType inputType, int answers) const {
    // Quiz ids grow with time. Each quiz with answers holds at least one, so
    // the newest `answers` such quizzes hold every answer wanted, and only
    // those are read.
    const QByteArray sql =
        "SELECT ?1, note_index, step, string, fret, COUNT(*), SUM(verdict = 0), AVG(answer_ms) FROM ("
        "SELECT note_index, step, string, fret, verdict, answer_ms FROM answers WHERE quiz_id IN ("
        "SELECT id FROM quizzes WHERE input_type = ?1 AND answered > 0 ORDER BY id DESC LIMIT ?2) "
        "ORDER BY quiz_id DESC, position DESC LIMIT ?2) "
        "GROUP BY note_index, step, string, fret ORDER BY 2, 3";
    return tallies(sql, {static_cast<int>(inputType), std::max(answers, 0)});
}

Totals SqliteRecord::totals(const QuizFilter& filter) const {
    std::vector<std::int64_t> bindings;
    const QByteArray sql = "SELECT COUNT(*), COALESCE(SUM(q.answered), 0), COALESCE(SUM(q.right_count), 0), "
                           "COALESCE(SUM(q.answer_ms_total), 0) FROM quizzes q" +
                           Where(filter, bindings);
    SqliteStatement query(m_db, sql.constData());
    Bind(query, bindings);
    Totals totals;
    const int rc = query.step();
    if (rc != SQLITE_ROW) {
        failed(rc);
        return totals;
    }
    totals.quizzes = query.number(0);
    totals.answers = query.number(1);
    totals.right = query.number(2);
    if (totals.answers > 0)
        totals.averageMs = static_cast<double>(query.integer(3)) / totals.answers;
    return totals;
}

std::vector<BestScore> SqliteRecord::bestScores() const {
    SqliteStatement query(m_db, "SELECT input_type, staff_choice, level, MAX(score) FROM quizzes "
                                "WHERE completed = 1 GROUP BY input_type, staff_choice, level ORDER BY 1, 2, 3");
    std::vector<BestScore> rows;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW)
        rows.push_back(BestScore{static_cast<TInputType>(query.number(0)), static_cast<TStaffChoice>(query.number(1)),
                                 query.number(2), query.number(3)});
    if (rc != SQLITE_DONE)
        failed(rc);
    return rows;
}

std::optional<int> SqliteRecord::bestScore(TInputType inputType, TStaffChoice staffChoice, int level) const {
    SqliteStatement query(m_db, "SELECT MAX(score) FROM quizzes WHERE input_type = ? AND staff_choice = ? "
                                "AND level = ? AND completed = 1");
    query.bind(1, static_cast<int>(inputType)).bind(2, static_cast<int>(staffChoice)).bind(3, level);
    const int rc = query.step();
    if (rc != SQLITE_ROW) {
        failed(rc);
        return std::nullopt;
    }
    if (query.isNull(0))
        return std::nullopt;
    return query.number(0);
}

bool SqliteRecord::forEachAnswer(const std::function<bool(const AnswerWithQuiz&)>& visit) const {
    const QByteArray sql = QByteArray("SELECT ") + QuizColumns +
                           ", a.position, a.note_index, a.step, a.string, a.fret, a.answer_code, a.verdict, "
                           "a.seconds_left, a.points, a.answer_ms, a.answered_ms "
                           "FROM quizzes q JOIN answers a ON a.quiz_id = q.id ORDER BY q.id, a.position";
    SqliteStatement query(m_db, sql.constData());
    AnswerWithQuiz row;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        if (row.quiz.id != query.integer(0))
            row.quiz = ReadQuiz(query);
        AnswerRow& answer = row.answer;
        answer.position = query.number(11);
        answer.noteIndex = query.number(12);
        answer.step = query.number(13);
        answer.string = query.number(14);
        answer.fret = query.number(15);
        answer.answerCode = query.number(16);
        answer.verdict = static_cast<AnswerVerdict>(query.number(17));
        answer.secondsLeft = query.number(18);
        answer.points = query.number(19);
        answer.answerMs = query.number(20);
        answer.answeredAt = Time(query.integer(21));
        if (!visit(row))
            return true;
    }
    return rc == SQLITE_DONE || failed(rc);
}
