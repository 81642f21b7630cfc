// The record over a long history of 10,000 quizzes and 200,000 answers, on
// Qt's offscreen platform: exporting every answer from the progress window
// while the window keeps answering, and the first quiz's opening of the
// record after its last writer was killed.
#include "BenchSummary.h"
#include "LongHistory.h"
#include "SilentMessageBoxes.h"

#include "help/HelpEngine.h"
#include "modules/ModuleLoader.h"
#include "quiz/QuizRules.h"
#include "record/sqlite/SqliteRecord.h"
#include "settings/ProgramSettings.h"
#include "staff/Artwork.h"
#include "window/ProgressService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Exports = 5;
constexpr int Openings = 9;
// The longest the window may go without answering while it exports.
constexpr double LongestBlockTargetMs = 50;
// What the first quiz after an unclean close may wait for the record.
constexpr double UncleanOpeningTargetMs = 50;

// The program's side of the progress window with the file chooser answered
// at once.
class ChosenExportFile : public ProgressService {
public:
    using ProgressService::ProgressService;
    QString askExportFile(QWidget*, const QString&) override { return path; }
    QString path;
};

struct ExportRun {
    double longestBlockMs = -1;
    double totalMs = 0;
};

// One export through the window's Export button. A timer due every
// millisecond notes each turn of the event loop; the longest time between
// two turns is the longest the window did not answer.
ExportRun ExportOnce(QPushButton* button) {
    ExportRun run;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    beat.start();
    clock.start();
    button->click();
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - last);
    beat.stop();
    run.longestBlockMs = longest / 1e6;
    run.totalMs = end / 1e6;
    return run;
}

// Leaves the log a killed writer leaves: a committed change that never
// reached the main file.
bool LeaveUncleanLog(const QString& path) {
    sqlite3* db = nullptr;
    bool done = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    done = done && sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK;
    done = done && sqlite3_exec(db, "PRAGMA journal_mode = WAL; UPDATE quizzes SET score = score WHERE id = 1",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done && QFile::exists(path + QStringLiteral("-wal"));
}

// Milliseconds from opening the record to the first quiz's row in it, or a
// negative figure when that failed.
double FirstQuizAfterUncleanClose(const QString& folder, bool checkEveryPage) {
    if (!LeaveUncleanLog(QDir(folder).filePath(QLatin1String(RecordFileName))))
        return -1;
    QElapsedTimer clock;
    clock.start();
    RecordOpening opening = SqliteRecord::open(RecordOptions{folder, 0, checkEveryPage});
    const bool begun = opening.record && opening.record->beginQuiz(QuizSetup{QDateTime::currentDateTimeUtc()});
    const double ms = clock.nsecsElapsed() / 1e6;
    return begun && opening.setAside.isEmpty() ? ms : -1;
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
    QtHelpEngine help;
    ProgramSettings settings;
    const int answers = LongHistoryQuizzes * NotesPerQuiz;

    Summary summary("Record over " + std::to_string(LongHistoryQuizzes) + " quizzes and " + std::to_string(answers) +
                    " answers (wall time)");
    QTemporaryDir folder;
    QTemporaryDir exports;
    std::string error;
    if (!FillLongHistory(folder.path(), &error)) {
        summary.error("history of quizzes", error);
        return summary.finish();
    }

    {
        RecordOpening opening = SqliteRecord::open(RecordOptions{folder.path(), 0});
        if (!opening.record) {
            summary.error("history of quizzes", opening.whyNot.toStdString());
            return summary.finish();
        }
        QuizRecord* record = opening.record.get();
        ChosenExportFile service([record](QString*) { return record; }, LoadClefs(), LoadNotes(), boxes, help,
                                 modules, settings);
        service.path = exports.filePath(QStringLiteral("answers.csv"));
        auto* button = service.open(nullptr) ? service.window()->findChild<QPushButton*>(QStringLiteral("cmdExport"))
                                             : nullptr;
        if (!button) {
            summary.error("export every answer", "the progress window has no Export button");
            return summary.finish();
        }
        std::vector<double> longest;
        std::vector<double> total;
        for (int n = 0; n < Exports; ++n) {
            QFile::remove(service.path);
            const ExportRun run = ExportOnce(button);
            QFile written(service.path);
            if (!written.open(QIODevice::ReadOnly) || written.readAll().count('\n') != answers + 1) {
                summary.error("export every answer", "the exported file does not hold every answer");
                return summary.finish();
            }
            longest.push_back(run.longestBlockMs);
            total.push_back(run.totalMs);
        }
        summary.atMost("longest time the window does not answer while exporting every answer", Median(longest),
                       LongestBlockTargetMs, " ms",
                       "median of " + std::to_string(Exports) + " exports; each export " + Fixed(Median(total), 0) +
                           " ms in all");
    }

    std::vector<double> unclean;
    std::vector<double> wholeCheck;
    for (int n = 0; n < Openings; ++n) {
        unclean.push_back(FirstQuizAfterUncleanClose(folder.path(), false));
        wholeCheck.push_back(FirstQuizAfterUncleanClose(folder.path(), true));
    }
    if (std::any_of(unclean.begin(), unclean.end(), [](double ms) { return ms < 0; }) ||
        std::any_of(wholeCheck.begin(), wholeCheck.end(), [](double ms) { return ms < 0; })) {
        summary.error("first quiz after an unclean close", "the record could not be opened after an unclean close");
        return summary.finish();
    }
    summary.atMost("first quiz after an unclean close: opening the record to the quiz's row", Median(unclean),
                   UncleanOpeningTargetMs, " ms",
                   "median of " + std::to_string(Openings) + "; every page is read in the background");
    summary.note("the same when every page is read first (a record already found damaged)",
                 Fixed(Median(wholeCheck), 1) + " ms median");
    return summary.finish();
}
