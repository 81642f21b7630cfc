// Opening the progress window over a long record: 10,000 quizzes and 200,000
// answers, from the command to the window's first paint, on Qt's offscreen
// platform. The first opening loads the window's module and the chart
// library; later ones (the window made afresh) show what reading the record
// and building the window cost alone.
#include "BenchSummary.h"

#include "controls/MessageBoxes.h"
#include "help/HelpEngine.h"
#include "modules/ModuleLoader.h"
#include "quiz/QuizRules.h"
#include "record/sqlite/SqliteRecord.h"
#include "settings/ProgramSettings.h"
#include "staff/Artwork.h"
#include "window/ProgressService.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Quizzes = 10000;
constexpr int AnswersPerQuiz = NotesPerQuiz;
constexpr int Openings = 9;
constexpr double TargetMs = 150;

class SilentMessageBoxes : public MessageBoxes {
public:
    void information(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&) override { return true; }
    void plain(QWidget*, const QString&) override {}
};

// The record's own calls commit every answer, as a quiz must; 200,000 commits
// would take minutes, so the history goes in as one transaction in the
// record's tables, with each quiz's running sums as the record keeps them.
bool FillHistory(const QString& folder, std::string* error) {
    RecordOpening opening = SqliteRecord::open(RecordOptions{folder, 0});
    if (!opening.record) {
        *error = opening.whyNot.toStdString();
        return false;
    }
    opening.record.reset();
    sqlite3* db = nullptr;
    if (sqlite3_open(QDir(folder).filePath(QString::fromLatin1(RecordFileName)).toUtf8().constData(), &db) !=
        SQLITE_OK) {
        *error = "cannot open the database";
        sqlite3_close(db);
        return false;
    }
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
    const qint64 spacing = 365LL * 24 * 3600 * 1000 / Quizzes;
    for (int q = 1; q <= Quizzes; ++q) {
        const int input = q % 3;
        const int level = q / 3 % MaxLevel + 1;
        const int pool = PoolSizeFor(level, static_cast<TInputType>(input));
        const qint64 started = now - static_cast<qint64>(Quizzes - q) * spacing;
        int score = 0;
        int right = 0;
        qint64 totalMs = 0;
        for (int n = 1; n <= AnswersPerQuiz; ++n) {
            const int entry = (q * 7 + n) % pool;
            const bool isRight = (entry + q) % 5 != 0;
            const int seconds = 4 + (q + n) % 8;
            const int points = isRight ? std::min(seconds, MaxNotePoints) : 0;
            const int ms = (SecondsPerNote - seconds) * 1000 + 300;
            score += points;
            right += isRight ? 1 : 0;
            totalMs += ms;
            sqlite3_bind_int64(answer, 1, q);
            sqlite3_bind_int(answer, 2, n);
            sqlite3_bind_int(answer, 3, entry);
            sqlite3_bind_int(answer, 4, input == 2 ? entry % 6 + 1 : 0);
            sqlite3_bind_int(answer, 5, input == 2 ? 0 : -1);
            sqlite3_bind_int(answer, 6, isRight ? 102 : 100);
            sqlite3_bind_int(answer, 7, isRight ? 0 : 1);
            sqlite3_bind_int(answer, 8, seconds);
            sqlite3_bind_int(answer, 9, points);
            sqlite3_bind_int64(answer, 10, started + n * 3000);
            sqlite3_bind_int(answer, 11, ms);
            sqlite3_step(answer);
            sqlite3_reset(answer);
        }
        sqlite3_bind_int64(quiz, 1, q);
        sqlite3_bind_int64(quiz, 2, started);
        sqlite3_bind_int64(quiz, 3, started + 65000);
        sqlite3_bind_int(quiz, 4, input);
        sqlite3_bind_int(quiz, 5, q / 36 % 3);
        sqlite3_bind_int(quiz, 6, level);
        sqlite3_bind_int(quiz, 7, score);
        sqlite3_bind_int(quiz, 8, AnswersPerQuiz);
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
    const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!committed)
        *error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return committed;
}

// Sees the first paint of any widget of one window.
class FirstPaint : public QObject {
public:
    QWidget* window = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && window && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window)
            painted = true;
        return false;
    }
};

// Milliseconds from the command to the end of the window's first paint, or a
// negative figure when it never painted.
std::vector<double> pageTurns;

double OpenOnce(QuizRecord* record, MessageBoxes& boxes, ModuleLoader& modules, FirstPaint& watcher) {
    QtHelpEngine help;
    ProgramSettings settings;
    auto service = std::make_unique<ProgressService>([record](QString*) { return record; }, LoadClefs(), LoadNotes(),
                                                     boxes, help, modules, settings);
    watcher.painted = false;
    QElapsedTimer clock;
    clock.start();
    if (!service->open(nullptr))
        return -1;
    watcher.window = service->window();
    while (!watcher.painted && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    // The other pages are read when turned to: the notes and the totals.
    if (auto* tabs = watcher.window ? watcher.window->findChild<QTabWidget*>() : nullptr) {
        for (int page = 1; page < tabs->count(); ++page) {
            watcher.painted = false;
            QElapsedTimer turn;
            turn.start();
            tabs->setCurrentIndex(page);
            while (!watcher.painted && turn.elapsed() < 10000)
                QCoreApplication::processEvents();
            pageTurns.push_back(turn.nsecsElapsed() / 1e6);
        }
    }
    watcher.window = nullptr;
    service.reset();
    QCoreApplication::processEvents();
    return watcher.painted ? ms : -1;
}

void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quavelet"));
    ModuleLoader modules(QCoreApplication::applicationDirPath());
    modules.setPath(ProgressService::moduleFile(), QStringLiteral(QUAVELET_PROGRESS_MODULE_FILE));
    SilentMessageBoxes boxes;

    Summary summary("Progress window over " + std::to_string(Quizzes) + " quizzes and " +
                    std::to_string(Quizzes * AnswersPerQuiz) + " answers (wall time)");
    QTemporaryDir folder;
    std::string error;
    if (!FillHistory(folder.path(), &error)) {
        summary.error("history of quizzes", error);
        return summary.finish();
    }
    RecordOpening opening = SqliteRecord::open(RecordOptions{folder.path(), 0});
    if (!opening.record) {
        summary.error("history of quizzes", opening.whyNot.toStdString());
        return summary.finish();
    }

    FirstPaint watcher;
    app.installEventFilter(&watcher);
    const double first = OpenOnce(opening.record.get(), boxes, modules, watcher);
    std::vector<double> again;
    for (int n = 0; n < Openings; ++n)
        again.push_back(OpenOnce(opening.record.get(), boxes, modules, watcher));
    app.removeEventFilter(&watcher);

    if (first < 0 || std::any_of(again.begin(), again.end(), [](double ms) { return ms < 0; })) {
        summary.error("open the progress window to its first paint", "the window never painted");
        return summary.finish();
    }
    summary.atMost("first opening of the progress window to its first paint", first, TargetMs, " ms",
                   "loads the window's module and Qt Charts");
    summary.atMost("opening it again to its first paint", Median(again), TargetMs, " ms",
                   "median of " + std::to_string(Openings));
    summary.note("turning to the notes or the totals to their first paint",
                 Fixed(Median(pageTurns), 1) + " ms median, " +
                     Fixed(*std::max_element(pageTurns.begin(), pageTurns.end()), 1) + " ms at most");
    return summary.finish();
}
