// Opening the progress window over a long record: 10,000 quizzes and 200,000
// answers, from the command to the window's first paint, on Qt's offscreen
// platform. The first opening loads the window's module and the chart
// library; later ones (the window made afresh) show what reading the record
// and building the window cost alone.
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

constexpr int Quizzes = LongHistoryQuizzes;
constexpr int AnswersPerQuiz = NotesPerQuiz;
constexpr int Openings = 9;
constexpr double TargetMs = 150;
constexpr double LastQuizTargetMs = 20;
// The tabs' order in the window: the scores first, the last quiz last.
constexpr int LastQuizTab = 3;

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
std::vector<double> lastQuizTurns;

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
    // The other pages are read when turned to: the notes, the totals and the
    // last quiz, which reads its twenty answers and draws them.
    if (auto* tabs = watcher.window ? watcher.window->findChild<QTabWidget*>() : nullptr) {
        for (int page = 1; page < tabs->count(); ++page) {
            watcher.painted = false;
            QElapsedTimer turn;
            turn.start();
            tabs->setCurrentIndex(page);
            while (!watcher.painted && turn.elapsed() < 10000)
                QCoreApplication::processEvents();
            (page == LastQuizTab ? lastQuizTurns : pageTurns).push_back(turn.nsecsElapsed() / 1e6);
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
    if (!FillLongHistory(folder.path(), &error)) {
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
    if (lastQuizTurns.empty()) {
        summary.error("turn to the last quiz", "the window has no such tab");
        return summary.finish();
    }
    summary.atMost("turning to the last quiz to its first paint", Median(lastQuizTurns), LastQuizTargetMs, " ms",
                   "median of " + std::to_string(lastQuizTurns.size()) + ", " +
                       Fixed(*std::max_element(lastQuizTurns.begin(), lastQuizTurns.end()), 1) + " ms at most");
    summary.note("turning to the notes or the totals to their first paint",
                 Fixed(Median(pageTurns), 1) + " ms median, " +
                     Fixed(*std::max_element(pageTurns.begin(), pageTurns.end()), 1) + " ms at most");
    return summary.finish();
}
