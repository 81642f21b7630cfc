#include "record/sqlite/SqliteRecord.h"

#include "record/sqlite/RecordSchema.h"
#include "record/sqlite/SqliteStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A write waits this long for a reader's checkpoint at most; a quiz never
// waits on a file another program holds.
constexpr int BusyTimeoutMs = 100;

struct Attempt {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
};

bool IsDamage(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }

bool IsAccessFault(int rc) {
    rc &= 0xff;
    return rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN || rc == SQLITE_PERM || rc == SQLITE_AUTH;
}

QString Text(const SqliteStatement& statement, int column) {
    return QString::fromUtf8(QByteArrayView(statement.text(column)));
}

void Close(sqlite3* db, bool damaged) {
    // Closing the last connection copies the write-ahead log into the main
    // file; a damaged file is kept exactly as it was found.
    if (damaged)
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db);
}

constexpr const char* CompanionSuffixes[] = {"-wal", "-shm"};

// What lies at a name, without following a link there: nothing when there
// is nothing.
std::optional<struct stat> EntryAt(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

bool Writable(const QString& path, const struct stat& status) {
    // The owner's own write bit counts also for root, who could write
    // anyway: a record made read-only is left alone.
    if (status.st_uid == ::geteuid())
        return (status.st_mode & S_IWUSR) != 0 && ::access(QFile::encodeName(path).constData(), W_OK) == 0;
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// Why the record's files cannot be used as they are, told from the files
// themselves: a link, a pipe or a device in the place of the record or of
// its log (a link would lead the writes into another program's file), a
// record made read-only, or a log that belongs to another user (it could not
// be written, and the record's last answers may wait in it).
QString FileFault(const QString& path) {
    const std::optional<struct stat> file = EntryAt(path);
    if (file && !S_ISREG(file->st_mode))
        return QStringLiteral("not a regular file");
    for (const char* suffix : CompanionSuffixes) {
        const std::optional<struct stat> companion = EntryAt(path + QLatin1String(suffix));
        if (companion && !S_ISREG(companion->st_mode))
            return QStringLiteral("not a regular file");
        if (companion && companion->st_uid != ::geteuid())
            return QStringLiteral("log file of another user");
    }
    if (file && !Writable(path, *file))
        return QStringLiteral("file is read-only");
    return QString();
}

// The player's words for a file that could not be opened or written: the
// file's own fault when it has one, else its folder's.
QString WriteFault(const QString& path) {
    const QString fault = FileFault(path);
    return fault.isEmpty() ? QStringLiteral("folder is read-only") : fault;
}

} // namespace

// Reads every page of the record on a thread of its own, over a connection
// of its own, so that the first quiz after an unclean close does not wait for
// it. Damage found is reported through foundDamage(); ending the check
// interrupts it.
class PageCheck {
public:
    explicit PageCheck(const QString& path) : m_path(QFile::encodeName(path)), m_thread([this] { run(); }) {}
    ~PageCheck() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            if (m_db)
                sqlite3_interrupt(m_db);
        }
        m_thread.join();
    }
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;

    bool foundDamage() const { return m_damage.load(); }

private:
    void run() {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(m_path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) ==
            SQLITE_OK) {
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_db = m_stopping ? nullptr : db;
            }
            if (m_db) {
                sqlite3_busy_timeout(db, BusyTimeoutMs);
                SqliteStatement check(db, "PRAGMA quick_check(1)");
                const int rc = check.step();
                const bool damaged = IsDamage(rc & 0xff) ||
                                     (rc == SQLITE_ROW && QByteArrayView(check.text(0)) != QByteArrayView("ok"));
                m_damage.store(damaged);
            }
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_db = nullptr;
        }
        sqlite3_close_v2(db);
    }

    const QByteArray m_path;
    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    bool m_stopping = false;
    std::atomic<bool> m_damage{false};
    std::thread m_thread; // last: starts once everything above is made
};

namespace {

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
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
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
    // second, of a million quizzes seconds: only a record already found
    // damaged is read whole before the quiz goes on.
    if (options.checkEveryPage && (rc = CheckPages(db, "PRAGMA quick_check(1)", true)) != SQLITE_OK)
        return fail(rc);
    if ((rc = PrepareRecordSchema(db)) != SQLITE_OK)
        return fail(rc);
    // An answer can then never be kept for a quiz that is not there. Set
    // after the schema is prepared: making the quizzes table anew must not
    // take the answers with the old one.
    if ((rc = sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    if ((rc = CheckPages(db, ProbeNewestRows, false)) != SQLITE_OK)
        return fail(rc);
    return Attempt{db, SQLITE_OK};
}

// Renames one file within its folder, never replacing anything at the new
// name (a file, a folder, a link, also one that leads nowhere) and never
// copying: a copy could be written through a link to outside the folder.
bool RenameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot refuse to replace: the name was seen free
    // just before, so a plain rename is as close as it gets.
    return errno == EINVAL && !EntryAt(to) && ::rename(source.constData(), target.constData()) == 0;
}

// Renames the file and its log to a free dated name, never replacing a file;
// the new name, or nothing when the file could not be moved.
QString MoveAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        QString aside = path + QStringLiteral(".damaged-") + stamp;
        if (n > 1)
            aside += QLatin1Char('-') + QString::number(n);
        const auto taken = [&aside](const char* suffix) { return EntryAt(aside + QLatin1String(suffix)).has_value(); };
        if (taken("") || taken("-wal") || taken("-shm"))
            continue;
        if (!RenameWithoutReplacing(path, aside)) {
            if (errno == EEXIST)
                continue;
            return QString();
        }
        for (const char* suffix : CompanionSuffixes) {
            const QString companion = path + QLatin1String(suffix);
            if (EntryAt(companion))
                RenameWithoutReplacing(companion, aside + QLatin1String(suffix));
        }
        return aside;
    }
    return QString();
}

std::int64_t Ms(const QDateTime& time) { return time.toMSecsSinceEpoch(); }
// Times the file holds are kept between the epoch and the end of year 9999.
constexpr std::int64_t LatestMs = 253402300799999;
QDateTime Time(std::int64_t ms) {
    return QDateTime::fromMSecsSinceEpoch(std::clamp<std::int64_t>(ms, 0, LatestMs), Qt::UTC);
}

// A count summed by SQLite as a real, within what an int holds.
int Count(const SqliteStatement& row, int column) { return static_cast<int>(row.boundedReal(column, INT_MAX)); }

// The WHERE clause for a quiz filter over the table alias q, with its
// bindings in order.
QByteArray Where(const QuizFilter& filter, std::vector<std::int64_t>& bindings, bool withTime = true) {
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
    if (filter.secondsPerNote && withTime)
        add("q.seconds_per_note = ?", *filter.secondsPerNote);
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
                               "q.level, q.score, q.completed, q.answered, q.right_count, q.seconds_per_note";
// The columns above; a query's own columns follow them.
constexpr int QuizColumnCount = 12;

// A time per note as stored; a value no quiz can have reads as the usual 12.
int SecondsPerNoteAt(const SqliteStatement& row, int column) {
    const int seconds = static_cast<int>(row.integer(column));
    return IsTimeLimitChoice(seconds) ? seconds : SecondsPerNote;
}

TInputType InputTypeAt(const SqliteStatement& row, int column) {
    return static_cast<TInputType>(row.bounded(column, 0, static_cast<int>(TInputType::itGuitar)));
}

TStaffChoice StaffChoiceAt(const SqliteStatement& row, int column) {
    return static_cast<TStaffChoice>(row.bounded(column, 0, static_cast<int>(TStaffChoice::scAll)));
}

QuizRow ReadQuiz(const SqliteStatement& row) {
    QuizRow quiz;
    quiz.id = row.integer(0);
    quiz.setup.started = Time(row.integer(1));
    if (!row.isNull(2))
        quiz.ended = Time(row.integer(2));
    quiz.setup.inputType = InputTypeAt(row, 3);
    quiz.setup.staffChoice = StaffChoiceAt(row, 4);
    quiz.setup.fullRange = row.integer(5) != 0;
    quiz.setup.level = row.bounded(6, MinLevel, MaxLevel);
    quiz.score = row.bounded(7, 0, NotesPerQuiz * MaxNotePoints);
    quiz.completed = row.integer(8) != 0;
    quiz.answered = row.bounded(9, 0, INT_MAX);
    quiz.right = row.bounded(10, 0, quiz.answered);
    quiz.setup.secondsPerNote = SecondsPerNoteAt(row, 11);
    return quiz;
}

// The answer columns a read of answers lists, in the order ReadAnswer takes
// them.
constexpr char AnswerColumns[] = "a.position, a.note_index, a.step, a.string, a.fret, a.answer_code, a.verdict, "
                                 "a.seconds_left, a.points, a.answer_ms, a.answered_ms";

AnswerRow ReadAnswer(const SqliteStatement& row, int first) {
    AnswerRow answer;
    answer.position = row.bounded(first, INT_MIN, INT_MAX);
    answer.noteIndex = row.bounded(first + 1, INT_MIN, INT_MAX);
    answer.step = row.bounded(first + 2, INT_MIN, INT_MAX);
    answer.string = row.bounded(first + 3, INT_MIN, INT_MAX);
    answer.fret = row.bounded(first + 4, INT_MIN, INT_MAX);
    answer.answerCode = row.bounded(first + 5, INT_MIN, INT_MAX);
    answer.verdict = static_cast<AnswerVerdict>(row.bounded(first + 6, 0, static_cast<int>(AnswerVerdict::OutOfTime)));
    answer.secondsLeft = row.bounded(first + 7, INT_MIN, INT_MAX);
    answer.points = row.bounded(first + 8, INT_MIN, INT_MAX);
    answer.answerMs = row.bounded(first + 9, 0, INT_MAX);
    answer.answeredAt = Time(row.integer(first + 10));
    return answer;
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
    case SQLITE_SCHEMA:
        return QStringLiteral("file changed elsewhere");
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
    if (const QString fault = FileFault(path); !fault.isEmpty()) {
        opening.whyNot = fault;
        return opening;
    }
    // A log left beside the file means its last writer never closed it: a
    // crash or a kill. SQLite brings the log's committed answers in as it
    // opens; every page is then read in the background.
    const bool uncleanClose = EntryAt(path + QStringLiteral("-wal")).has_value();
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
        opening.whyNot = IsAccessFault(attempt.rc) ? WriteFault(path) : RecordErrorText(attempt.rc);
        return opening;
    }
    auto* record = new SqliteRecord(attempt.db, path);
    opening.record.reset(record);
    if (uncleanClose && !options.checkEveryPage)
        record->m_pageCheck = std::make_unique<PageCheck>(path);
    return opening;
}

SqliteRecord::SqliteRecord(sqlite3* db, QString path)
    : m_db(db),
      m_path(std::move(path)),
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
    m_pageCheck.reset();
    m_insertAnswer.reset();
    m_addToQuiz.reset();
    m_addToTally.reset();
    sqlite3_close_v2(m_db);
}

bool SqliteRecord::failed(int rc) const {
    // A table dropped or changed under the running program shows as a plain
    // error in statements that are the program's own.
    if ((rc & 0xff) == SQLITE_ERROR && CheckRecordSchema(m_db) == SQLITE_SCHEMA)
        rc = SQLITE_SCHEMA;
    m_lastError = IsAccessFault(rc) ? WriteFault(m_path) : RecordErrorText(rc);
    m_foundDamage = m_foundDamage || IsDamage(rc & 0xff);
    return false;
}

bool SqliteRecord::foundDamage() const { return m_foundDamage || (m_pageCheck && m_pageCheck->foundDamage()); }

bool SqliteRecord::execute(const char* sql) const {
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || failed(rc);
}

std::optional<std::int64_t> SqliteRecord::beginQuiz(const QuizSetup& setup) {
    m_lastError.clear();
    SqliteStatement insert(m_db, "INSERT INTO quizzes (started_ms, input_type, staff_choice, full_range, level, "
                                 "seconds_per_note) VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, Ms(setup.started))
        .bind(2, static_cast<int>(setup.inputType))
        .bind(3, static_cast<int>(setup.staffChoice))
        .bind(4, setup.fullRange ? 1 : 0)
        .bind(5, setup.level)
        .bind(6, setup.secondsPerNote);
    const int rc = insert.step();
    if (rc != SQLITE_DONE) {
        failed(rc);
        return std::nullopt;
    }
    return sqlite3_last_insert_rowid(m_db);
}

bool SqliteRecord::recordAnswer(std::int64_t quizId, const AnswerRow& answer) {
    m_lastError.clear();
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
    m_lastError.clear();
    SqliteStatement update(m_db, "UPDATE quizzes SET ended_ms = ?, score = ?, completed = ? WHERE id = ?");
    update.bind(1, Ms(ended)).bind(2, score).bind(3, completed ? 1 : 0).bind(4, quizId);
    const int rc = update.step();
    return rc == SQLITE_DONE || failed(rc);
}

bool SqliteRecord::clearHistory() {
    m_lastError.clear();
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    if (execute("DELETE FROM note_tallies; DELETE FROM answers; DELETE FROM quizzes;") && execute("COMMIT"))
        return true;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

std::vector<QuizRow> SqliteRecord::quizzes(const QuizFilter& filter) const {
    m_lastError.clear();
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
    m_lastError.clear();
    SqliteStatement query(m_db, sql.constData());
    Bind(query, bindings);
    std::vector<NoteTally> rows;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        NoteTally tally;
        tally.inputType = InputTypeAt(query, 0);
        tally.noteIndex = query.bounded(1, INT_MIN, INT_MAX);
        tally.step = query.bounded(2, INT_MIN, INT_MAX);
        tally.string = query.bounded(3, INT_MIN, INT_MAX);
        tally.fret = query.bounded(4, INT_MIN, INT_MAX);
        tally.asked = Count(query, 5);
        tally.right = std::min(Count(query, 6), tally.asked);
        tally.averageMs = query.boundedReal(7, 1e12);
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
        const QByteArray sql = "SELECT q.input_type, q.note_index, q.step, q.string, q.fret, TOTAL(q.asked), "
                               "TOTAL(q.right_count), TOTAL(q.answer_ms_total) / NULLIF(TOTAL(q.asked), 0) "
                               "FROM note_tallies q" +
                               Where(filter, bindings, false) +
                               " GROUP BY q.input_type, q.note_index, q.step, q.string, q.fret ORDER BY 1, 2, 3";
        return tallies(sql, bindings);
    }
    const QByteArray sql = "SELECT q.input_type, a.note_index, a.step, a.string, a.fret, COUNT(*), "
                           "TOTAL(a.verdict = 0), AVG(a.answer_ms) FROM quizzes q JOIN answers a ON a.quiz_id = q.id" +
                           Where(filter, bindings, false) +
                           " GROUP BY q.input_type, a.note_index, a.step, a.string, a.fret ORDER BY 1, 2, 3";
    return tallies(sql, bindings);
}

std::vector<NoteTally> SqliteRecord::recentTallies(TInputType inputType, int answers) const {
    // Quiz ids grow with time. Each quiz with answers holds at least one, so
    // the newest `answers` such quizzes hold every answer wanted, and only
    // those are read.
    const QByteArray sql =
        "SELECT ?1, note_index, step, string, fret, COUNT(*), TOTAL(verdict = 0), AVG(answer_ms) FROM ("
        "SELECT note_index, step, string, fret, verdict, answer_ms FROM answers WHERE quiz_id IN ("
        "SELECT id FROM quizzes WHERE input_type = ?1 AND answered > 0 ORDER BY id DESC LIMIT ?2) "
        "ORDER BY quiz_id DESC, position DESC LIMIT ?2) "
        "GROUP BY note_index, step, string, fret ORDER BY 2, 3";
    return tallies(sql, {static_cast<int>(inputType), std::max(answers, 0)});
}

Totals SqliteRecord::totals(const QuizFilter& filter) const {
    std::vector<std::int64_t> bindings;
    // TOTAL sums as a real, which cannot overflow whatever the file holds.
    const QByteArray sql = "SELECT COUNT(*), TOTAL(q.answered), TOTAL(q.right_count), TOTAL(q.answer_ms_total) "
                           "FROM quizzes q" +
                           Where(filter, bindings);
    m_lastError.clear();
    SqliteStatement query(m_db, sql.constData());
    Bind(query, bindings);
    Totals totals;
    const int rc = query.step();
    if (rc != SQLITE_ROW) {
        failed(rc);
        return totals;
    }
    totals.quizzes = query.bounded(0, 0, INT_MAX);
    totals.answers = Count(query, 1);
    totals.right = std::min(Count(query, 2), totals.answers);
    if (totals.answers > 0)
        totals.averageMs = query.boundedReal(3, 1e300) / totals.answers;
    return totals;
}

std::vector<BestScore> SqliteRecord::bestScores() const {
    m_lastError.clear();
    SqliteStatement query(m_db, "SELECT input_type, staff_choice, level, seconds_per_note, MAX(score) FROM quizzes "
                                "WHERE completed = 1 GROUP BY input_type, staff_choice, level, seconds_per_note "
                                "ORDER BY 1, 2, 3, 4");
    std::vector<BestScore> rows;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW)
        rows.push_back(BestScore{InputTypeAt(query, 0), StaffChoiceAt(query, 1), query.bounded(2, MinLevel, MaxLevel),
                                 query.bounded(4, 0, NotesPerQuiz * MaxNotePoints), SecondsPerNoteAt(query, 3)});
    if (rc != SQLITE_DONE)
        failed(rc);
    return rows;
}

std::optional<int> SqliteRecord::bestScore(const QuizSetup& setup) const {
    m_lastError.clear();
    // The range is kept for every quiz, but tells kinds apart only on the
    // piano.
    const bool piano = setup.inputType == TInputType::itPianoKeys;
    SqliteStatement query(m_db, piano ? "SELECT MAX(score) FROM quizzes WHERE input_type = ? AND staff_choice = ? "
                                        "AND level = ? AND seconds_per_note = ? AND completed = 1 AND full_range = ?"
                                      : "SELECT MAX(score) FROM quizzes WHERE input_type = ? AND staff_choice = ? "
                                        "AND level = ? AND seconds_per_note = ? AND completed = 1");
    query.bind(1, static_cast<int>(setup.inputType))
        .bind(2, static_cast<int>(setup.staffChoice))
        .bind(3, setup.level)
        .bind(4, setup.secondsPerNote);
    if (piano)
        query.bind(5, setup.fullRange ? 1 : 0);
    const int rc = query.step();
    if (rc != SQLITE_ROW) {
        failed(rc);
        return std::nullopt;
    }
    if (query.isNull(0))
        return std::nullopt;
    return query.bounded(0, 0, NotesPerQuiz * MaxNotePoints);
}

std::optional<QuizWithAnswers> SqliteRecord::lastQuiz() const {
    m_lastError.clear();
    // Ids grow with every quiz begun, so the newest answered quiz is the
    // first met walking the ids down; its answers are one range of the
    // answers' key.
    const QByteArray sql = QByteArray("SELECT ") + QuizColumns + " FROM quizzes q WHERE q.answered > 0 "
                                                                 "ORDER BY q.id DESC LIMIT 1";
    SqliteStatement quiz(m_db, sql.constData());
    int rc = quiz.step();
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            failed(rc);
        return std::nullopt;
    }
    QuizWithAnswers last;
    last.quiz = ReadQuiz(quiz);
    const QByteArray answersSql =
        QByteArray("SELECT ") + AnswerColumns + " FROM answers a WHERE a.quiz_id = ? ORDER BY a.position";
    SqliteStatement answers(m_db, answersSql.constData());
    answers.bind(1, last.quiz.id);
    // Never more than a quiz's notes, whatever the file holds.
    while (static_cast<int>(last.answers.size()) < NotesPerQuiz && (rc = answers.step()) == SQLITE_ROW)
        last.answers.push_back(ReadAnswer(answers, 0));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        failed(rc);
        return std::nullopt;
    }
    return last;
}

bool SqliteRecord::forEachAnswer(const std::function<bool(const AnswerWithQuiz&)>& visit) const {
    const QByteArray sql = QByteArray("SELECT ") + QuizColumns + ", " + AnswerColumns +
                           " FROM quizzes q JOIN answers a ON a.quiz_id = q.id ORDER BY q.id, a.position";
    m_lastError.clear();
    SqliteStatement query(m_db, sql.constData());
    AnswerWithQuiz row;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        if (row.quiz.id != query.integer(0))
            row.quiz = ReadQuiz(query);
        row.answer = ReadAnswer(query, QuizColumnCount);
        if (!visit(row))
            return true;
    }
    return rc == SQLITE_DONE || failed(rc);
}
