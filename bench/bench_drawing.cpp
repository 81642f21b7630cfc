// The drawing paths of the real window side by side: a full redraw of each
// picture against the small change that a drag or a new note makes, and the
// time from an answer to the next note on screen, at zoom 1 and again at
// zoom 2, where the pictures are drawn at their own size and magnified on
// the way to the screen. Runs on Qt's offscreen
// platform; every figure is the median CPU time of several repetitions whose
// order is shuffled, so that a disturbance on the machine hits both sides of
// a comparison alike.
#include "BenchSummary.h"
#include "SilentMessageBoxes.h"

#include "Header.h"
#include "window/Devices.h"
#include "window/Main.h"
#include "help/HelpEngine.h"
#include "instruments/GuitarFingerboard.h"
#include "instruments/PianoKeyboard.h"
#include "modules/ModuleLoader.h"
#include "quiz/RandomSource.h"
#include "record/QuizRecorder.h"
#include "record/RecordModule.h"
#include "record/sqlite/SqliteRecord.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>


#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Two windows: one on the (offscreen) screen, whose figures include what Qt
// does to bring a drawing to the screen, and one never shown, where drawing
// touches only the paint boxes' pictures. The first kind is measured with the
// event loop run after every step, as between two pointer events; without
// that the screen's pending region would grow over thousands of iterations
// and charge the drawing for work no real step does.
// One pair at zoom 1 and one at zoom 2.
constexpr int Zooms = 2;
TFormQuavelet* shownForms[Zooms] = {};
TFormQuavelet* hiddenForms[Zooms] = {};
// The zoom of the windows the running benchmark uses, and the window.
int benchZoom = 1;
TFormQuavelet* form = nullptr;
// The source both windows draw their notes from.
RandomSource* quizRandom = nullptr;
// Finds the record module the benchmark was built with.
ModuleLoader* recordModules = nullptr;

// A recorder into folder that opens the record as the program does, loading
// the record module; it tells its lines through tell.
std::unique_ptr<QuizRecorder> NewRecorder(QuizRecorder::Teller tell, const QString& folder) {
    return std::make_unique<QuizRecorder>(std::move(tell), folder, [](const RecordOptions& options) {
        return OpenQuizRecord(*recordModules, options);
    });
}

// What is drawn into a paint box reaches the screen when the event loop runs
// next; a figure "+screen" includes that copy.
void PutOnScreen() { QCoreApplication::processEvents(); }

void Select(TInputType type, TStaffChoice staff, bool fullRange, bool screen) {
    form = screen ? shownForms[benchZoom - 1] : hiddenForms[benchZoom - 1];
    if (form->Session.state().QuizRunning)
        form->EndQuiz();
    form->SetInputType(type);
    if (type != TInputType::itGuitar) {
        form->SetStaffChoice(staff);
        form->SetFullRange(fullRange);
    }
    form->FTracking = false;
    form->FSelection = -1;
    PutOnScreen();
}

// The x of the middle of a white key and a y below the black keys.
int KeyX(int step) {
    const TKeyboardLayout& layout = KeyboardLayouts.at(form->FLayout);
    return form->KeyLeft(step - layout.FirstStep) + layout.WhiteWidth / 2;
}
constexpr int KeyY = 60;

// --- Piano ------------------------------------------------------------------

// The whole keyboard with the marker on a key, as a repaint during a drag
// draws it.
void PianoFullDraw(benchmark::State& state, bool fullRange, bool screen) {
    Select(TInputType::itPianoKeys, TStaffChoice::scAll, fullRange, screen);
    form->FSelection = MiddleCStep;
    for (auto _ : state) {
        form->pbxInstrumentPaint();
        if (screen)
            PutOnScreen();
    }
    form->FSelection = -1;
}

// The pointer held down moves from one key to another: the marker is erased
// on the first and drawn on the second.
void PianoMarkerMove(benchmark::State& state, bool fullRange, bool screen) {
    Select(TInputType::itPianoKeys, TStaffChoice::scAll, fullRange, screen);
    const int from = KeyX(MiddleCStep);
    const int to = KeyX(MiddleCStep + 2);
    form->pbxInstrumentMouseDown(Qt::LeftButton, Qt::NoModifier, from, KeyY);
    bool there = false;
    for (auto _ : state) {
        there = !there;
        form->pbxInstrumentMouseMove(Qt::NoModifier, there ? to : from, KeyY);
        if (screen)
            PutOnScreen();
    }
    // Released below the keys: no answer, the marker goes.
    form->pbxInstrumentMouseUp(Qt::LeftButton, Qt::NoModifier, from, 200);
}

// --- Fingerboard ----------------------------------------------------------

// String 3 at fret 2 (A) and at fret 4 (B), in the middle of their cells.
constexpr int GuitarY = 37;
constexpr int FretTwoX = 60;
constexpr int FretFourX = 118;

void SelectOnGuitar() {
    form->FSelString = 3;
    form->FSelFret = 2;
    form->FSelection = FretSteps[2][2];
}

void FingerboardFullDraw(benchmark::State& state, bool screen) {
    Select(TInputType::itGuitar, TStaffChoice::scTreble, true, screen);
    SelectOnGuitar();
    for (auto _ : state) {
        form->pbxInstrumentPaint();
        if (screen)
            PutOnScreen();
    }
    form->FSelection = -1;
}

// Each column in turn, the open-string zone included, so the figure is the
// average over the board.
void FingerboardOneColumn(benchmark::State& state, bool screen) {
    Select(TInputType::itGuitar, TStaffChoice::scTreble, true, screen);
    SelectOnGuitar();
    int column = 0;
    for (auto _ : state) {
        form->DrawFretColumn(column, true);
        column = column == FretCount ? 0 : column + 1;
        if (screen)
            PutOnScreen();
    }
    form->FSelection = -1;
}

// The column with the two dots, the most expensive one.
void FingerboardDottedColumn(benchmark::State& state) {
    const bool screen = false;
    Select(TInputType::itGuitar, TStaffChoice::scTreble, true, screen);
    SelectOnGuitar();
    for (auto _ : state)
        form->DrawFretColumn(5, true);
    form->FSelection = -1;
}

// A drag from one fret cell to another redraws two columns.
void FingerboardMarkerMove(benchmark::State& state) {
    const bool screen = false;
    Select(TInputType::itGuitar, TStaffChoice::scTreble, true, screen);
    form->pbxInstrumentMouseDown(Qt::LeftButton, Qt::NoModifier, FretTwoX, GuitarY);
    bool there = false;
    for (auto _ : state) {
        there = !there;
        form->pbxInstrumentMouseMove(Qt::NoModifier, there ? FretFourX : FretTwoX, GuitarY);
    }
    form->pbxInstrumentMouseUp(Qt::LeftButton, Qt::NoModifier, FretTwoX, 200);
}

// --- Staff ------------------------------------------------------------------

void BeginQuiz(TInputType type, TStaffChoice staff, bool fullRange, bool screen) {
    Select(type, staff, fullRange, screen);
    quizRandom->seed(11);
    form->SetLevel(MaxLevel);
    form->actBeginClick();
}

// Staves, bars, both clefs and the current note.
void StaffFullPaint(benchmark::State& state, bool screen) {
    BeginQuiz(TInputType::itNoteButtons, TStaffChoice::scAll, false, screen);
    for (auto _ : state) {
        form->pbxStaffPaint();
        if (screen)
            PutOnScreen();
    }
    form->EndQuiz();
}

// What a new note draws on the staff: its predecessor's band erased, the new
// note drawn 6 pixels further right (here back and forth between two notes).
void StaffNoteChange(benchmark::State& state, bool screen) {
    BeginQuiz(TInputType::itNoteButtons, TStaffChoice::scAll, false, screen);
    bool second = false;
    for (auto _ : state) {
        form->EraseNote();
        second = !second;
        form->Session.state().NotesLeft = second ? 9 : 10;
        form->Session.state().NoteIndex = second ? 5 : 12;
        form->DrawNote();
        if (screen)
            PutOnScreen();
    }
    form->EndQuiz();
}

// The note alone, which both of the above draw in full.
void StaffNoteOnly(benchmark::State& state) {
    const bool screen = false;
    BeginQuiz(TInputType::itNoteButtons, TStaffChoice::scAll, false, screen);
    for (auto _ : state)
        form->DrawNote();
    form->EndQuiz();
}

// --- Answer to next note ------------------------------------------------------

// A quiz never runs out of notes here: when the last one is shown, the count
// goes back up (its note erased first, as a new quiz would).
void KeepQuizGoing() {
    if (form->Session.state().NotesLeft < 1) {
        form->EraseNote();
        form->Session.state().NotesLeft = NotesPerQuiz - 1;
    }
}

int RightLetterCode() { return AnswerCode::ForLetter(form->Session.noteTable()[form->Session.state().NoteIndex].Letter - 'A'); }

// A right answer with a letter button: judged, scored, the next note chosen
// and drawn.
void AnswerLetter(benchmark::State& state, bool screen) {
    BeginQuiz(TInputType::itNoteButtons, TStaffChoice::scAll, false, screen);
    for (auto _ : state) {
        KeepQuizGoing();
        form->CheckAnswer(RightLetterCode());
        if (screen)
            PutOnScreen();
    }
    form->EndQuiz();
}

// The road of one answer: the pointer pressed and released on the piano key
// of the current note in the full range, the marker drawn and erased, the
// answer judged and the next note drawn.
void AnswerPianoKey(benchmark::State& state, bool screen) {
    BeginQuiz(TInputType::itPianoKeys, TStaffChoice::scTreble, true, screen);
    for (auto _ : state) {
        KeepQuizGoing();
        const int x = KeyX(form->Session.noteTable()[form->Session.state().NoteIndex].Step);
        form->pbxInstrumentMouseDown(Qt::LeftButton, Qt::NoModifier, x, KeyY);
        form->pbxInstrumentMouseUp(Qt::LeftButton, Qt::NoModifier, x, KeyY);
        if (screen)
            PutOnScreen();
    }
    form->EndQuiz();
}

// --- The record -----------------------------------------------------------------

// A history of 10,000 completed quizzes of 20 answers each, written in bulk.
bool WriteLargeHistory(const QString& folder) {
    if (!SqliteRecord::open(RecordOptions{folder, 0}).record)
        return false;
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/") + QLatin1String(RecordFileName));
    bool written = sqlite3_open(path.constData(), &db) == SQLITE_OK &&
                   sqlite3_exec(db, R"sql(
        BEGIN;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
        INSERT INTO quizzes (started_ms, ended_ms, input_type, staff_choice, full_range, level, score, completed,
                             answered, right_count, answer_ms_total)
            SELECT 1700000000000 + i * 60000, 1700000000000 + i * 60000 + 50000, i % 3, i % 3 % 3, 0,
                   1 + i % 12, 150, 1, 20, 15, 60000 FROM n;
        WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < 20)
        INSERT INTO answers SELECT q.id, p.i, p.i % 26, p.i % 26, 0, -1, 100 + p.i % 7, p.i % 4 = 0,
                                   12 - p.i % 12, 10, q.started_ms + p.i * 2000, 3000
            FROM quizzes q, p;
        INSERT INTO note_tallies
            SELECT q.input_type, q.staff_choice, q.level, a.note_index, a.step, a.string, a.fret,
                   COUNT(*), SUM(a.verdict = 0), SUM(a.answer_ms)
            FROM quizzes q JOIN answers a ON a.quiz_id = q.id
            GROUP BY q.input_type, q.staff_choice, q.level, a.note_index, a.step, a.string, a.fret;
        COMMIT;)sql",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return written;
}

// Wall time of the first begin of a quiz, which loads the record module when
// it is not loaded yet and opens the database.
double FirstBeginMs(TFormQuavelet& window, const QString& folder) {
    if (window.Session.running())
        window.EndQuiz();
    window.Recorder = NewRecorder([](const QString&) {}, folder);
    QElapsedTimer clock;
    clock.start();
    window.actBeginClick();
    const double ms = clock.nsecsElapsed() / 1e6;
    window.EndQuiz();
    return ms;
}

// Wall time of each read-back the progress view makes, over a record.
std::vector<std::pair<std::string, double>> ReadBackMs(const QString& folder) {
    std::vector<std::pair<std::string, double>> times;
    RecordOpening opening = SqliteRecord::open(RecordOptions{folder, 0, false});
    if (!opening.record)
        return times;
    const QuizRecord& record = *opening.record;
    const auto time = [&](const std::string& what, const std::function<std::size_t()>& read) {
        QElapsedTimer clock;
        clock.start();
        const std::size_t rows = read();
        times.emplace_back(what + " (" + std::to_string(rows) + " rows)", clock.nsecsElapsed() / 1e6);
    };
    time("every quiz", [&] { return record.quizzes({}).size(); });
    time("one kind of quiz", [&] {
        return record.quizzes(QuizFilter{TInputType::itGuitar, TStaffChoice::scAll, 6, {}, false, {}}).size();
    });
    time("per-note counts, all answers", [&] { return record.noteTallies({}).size(); });
    time("per-note counts, answers of the last week", [&] {
        return record.noteTallies(QuizFilter{{}, {}, {}, QDateTime::fromMSecsSinceEpoch(1700000000000 + 9000 * 60000LL), false, {}})
            .size();
    });
    time("recent per-note counts, 200 answers", [&] { return record.recentTallies(TInputType::itPianoKeys, 200).size(); });
    time("totals, overall", [&] { return std::size_t(record.totals({}).quizzes); });
    time("best scores", [&] { return record.bestScores().size(); });
    time("every answer with its quiz", [&] {
        std::size_t rows = 0;
        record.forEachAnswer([&](const AnswerWithQuiz&) {
            ++rows;
            return true;
        });
        return rows;
    });
    return times;
}

constexpr int Repetitions = 7;

void Register(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), [run](benchmark::State& state) {
        benchZoom = 1;
        run(state);
    })
        ->Repetitions(Repetitions)
        ->DisplayAggregatesOnly(true)
        ->MinTime(0.1)
        ->Unit(benchmark::kMicrosecond);
}

std::string ZoomTwo(const std::string& name) { return "zoom 2, " + name; }

// Registers a drawing with and without the copy to the screen, at zoom 1
// and at zoom 2 (under the name ZoomTwo(name)).
void RegisterBoth(const std::string& name, const std::function<void(benchmark::State&, bool)>& run) {
    for (const int zoom : {1, 2}) {
        const std::string zoomed = zoom == 1 ? name : ZoomTwo(name);
        Register(zoomed, [run, zoom](benchmark::State& state) {
            benchZoom = zoom;
            run(state, false);
        });
        Register(zoomed + " +screen", [run, zoom](benchmark::State& state) {
            benchZoom = zoom;
            run(state, true);
        });
    }
}

std::string Micro(double seconds) { return Fixed(seconds * 1e6, 2) + " us"; }

// "full / part" as a verdict on the drawing work, both figures named, and
// the same pair with the copy to the screen as information.
void Ratio(Summary& summary, const CollectingReporter& results, const std::string& what, const std::string& full,
           const std::string& part, double target) {
    const double a = results.cpuSeconds(full);
    const double b = results.cpuSeconds(part);
    summary.atLeast(what, a / b, target, "x", "drawing: " + Micro(a) + " / " + Micro(b));
    const double aScreen = results.cpuSeconds(full + " +screen");
    const double bScreen = results.cpuSeconds(part + " +screen");
    if (std::isfinite(aScreen / bScreen))
        summary.note(what + " +screen",
                     Fixed(aScreen / bScreen, 1) + "x (" + Micro(aScreen) + " / " + Micro(bScreen) + ")");
}

// The offscreen platform says so at every change of the window's fixed size.
QtMessageHandler defaultMessageHandler = nullptr;
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    defaultMessageHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    // The window is never shown on a real display: the figures are the
    // program's own work, not a display server's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultMessageHandler = qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quavelet"));

    if (!InitializeShuffled(argc, argv))
        return 2;

    SilentMessageBoxes boxes;
    QtHelpEngine help;
    RandomSource random;
    quizRandom = &random;
    ModuleLoader modules(QCoreApplication::applicationDirPath());
    recordModules = &modules;
    ProgramSettings settings;
    StartupState startup;
    Devices devices(modules);
    const Services services{boxes, help, random, modules, settings, startup, devices};
    TFormQuavelet shown(services);
    TFormQuavelet hidden(services);
    TFormQuavelet shownAtTwo(services);
    TFormQuavelet hiddenAtTwo(services);
    shownForms[0] = &shown;
    hiddenForms[0] = &hidden;
    shownForms[1] = &shownAtTwo;
    hiddenForms[1] = &hiddenAtTwo;
    for (TFormQuavelet* window : {&shownAtTwo, &hiddenAtTwo})
        window->SetZoom(2, false);
    shown.show();
    shownAtTwo.show();
    PutOnScreen();

    // Every quiz below is recorded, as the program records it, into a
    // folder of the benchmark's own.
    QTemporaryDir records;
    modules.setPath(RecordModuleFile(), QStringLiteral(QUAVELET_RECORD_MODULE_PATH));
    const double moduleAndNewRecordMs = FirstBeginMs(hidden, records.filePath(QStringLiteral("first")));
    std::vector<double> newRecord, largeRecord;
    const QString large = records.filePath(QStringLiteral("large"));
    const bool largeWritten = WriteLargeHistory(large);
    for (int i = 0; i < 5; ++i) {
        newRecord.push_back(FirstBeginMs(hidden, records.filePath(QStringLiteral("new%1").arg(i))));
        if (largeWritten)
            largeRecord.push_back(FirstBeginMs(hidden, large));
    }
    const auto readBacks = largeWritten ? ReadBackMs(large) : std::vector<std::pair<std::string, double>>();
    for (TFormQuavelet* window : {&shown, &hidden, &shownAtTwo, &hiddenAtTwo})
        window->Recorder = NewRecorder([](const QString& line) { qWarning("%s", qPrintable(line)); },
                                       records.filePath(QStringLiteral("answers")));

    RegisterBoth("piano octave: full draw", [](benchmark::State& s, bool screen) { PianoFullDraw(s, false, screen); });
    RegisterBoth("piano octave: marker move", [](benchmark::State& s, bool screen) { PianoMarkerMove(s, false, screen); });
    RegisterBoth("piano full range: full draw", [](benchmark::State& s, bool screen) { PianoFullDraw(s, true, screen); });
    RegisterBoth("piano full range: marker move",
                 [](benchmark::State& s, bool screen) { PianoMarkerMove(s, true, screen); });
    RegisterBoth("fingerboard: full draw", FingerboardFullDraw);
    RegisterBoth("fingerboard: one column", FingerboardOneColumn);
    Register("fingerboard: dotted column", FingerboardDottedColumn);
    Register("fingerboard: marker move", FingerboardMarkerMove);
    RegisterBoth("staff: full paint", StaffFullPaint);
    RegisterBoth("staff: note change", StaffNoteChange);
    Register("staff: note only", StaffNoteOnly);
    RegisterBoth("answer: letter button", AnswerLetter);
    RegisterBoth("answer: piano key", AnswerPianoKey);

    CollectingReporter results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();

    Summary summary("Drawing and answering (CPU time, medians of " + std::to_string(Repetitions) +
                    " shuffled repetitions)");
    Ratio(summary, results, "piano one octave, full draw / marker move", "piano octave: full draw",
          "piano octave: marker move", 20);
    Ratio(summary, results, "piano full range, full draw / marker move", "piano full range: full draw",
          "piano full range: marker move", 20);
    Ratio(summary, results, "fingerboard, full draw / one column", "fingerboard: full draw",
          "fingerboard: one column", 5);
    const double board = results.cpuSeconds("fingerboard: full draw");
    summary.note("fingerboard, full draw / the dotted column 5",
                 Fixed(board / results.cpuSeconds("fingerboard: dotted column"), 1) + "x");
    summary.note("fingerboard, full draw / a drag across two columns",
                 Fixed(board / results.cpuSeconds("fingerboard: marker move"), 1) + "x");
    // A note change erases a band 24 pixels wide over the staff's full height
    // and draws the glyph; a full paint covers 200 pixels of width with two
    // clefs and the same glyph. The area alone bounds the ratio near 8, and
    // the glyph both draw lowers it further, so 4 is the honest target.
    Ratio(summary, results, "staff, full paint / note change", "staff: full paint", "staff: note change", 4);
    // At zoom 2 the pictures are drawn at their own size, so the drawing
    // work and its targets are those of zoom 1; the magnified copy to the
    // screen shows in the +screen figures.
    Ratio(summary, results, "zoom 2, piano one octave, full draw / marker move", ZoomTwo("piano octave: full draw"),
          ZoomTwo("piano octave: marker move"), 20);
    Ratio(summary, results, "zoom 2, piano full range, full draw / marker move",
          ZoomTwo("piano full range: full draw"), ZoomTwo("piano full range: marker move"), 20);
    Ratio(summary, results, "zoom 2, fingerboard, full draw / one column", ZoomTwo("fingerboard: full draw"),
          ZoomTwo("fingerboard: one column"), 5);
    Ratio(summary, results, "zoom 2, staff, full paint / note change", ZoomTwo("staff: full paint"),
          ZoomTwo("staff: note change"), 4);
    const double note = results.cpuSeconds("staff: note only");
    const double paint = results.cpuSeconds("staff: full paint");
    const double change = results.cpuSeconds("staff: note change");
    summary.note("staff, the note glyph that both draw", Micro(note) + "; without it, full paint / erase " +
                                                              Fixed((paint - note) / (change - note), 1) + "x");
    for (const std::string zoom : {"", "zoom 2, "}) {
        for (const char* answer : {"letter button", "piano key"}) {
            const std::string name = zoom + "answer: " + answer;
            summary.atMost(zoom + "answer to next note on screen, recorded, " + std::string(answer),
                           results.cpuSeconds(name + " +screen") * 1e3, 1.0, " ms",
                           "without the copy to the screen: " + Micro(results.cpuSeconds(name)));
        }
    }
    summary.note("first begin of a quiz, loading the record module and making a new record",
                 Fixed(moduleAndNewRecordMs, 2) + " ms");
    summary.note("first begin of a quiz, module loaded, new record", Fixed(Median(newRecord), 2) + " ms");
    if (largeWritten)
        summary.note("first begin of a quiz, module loaded, record of 10,000 quizzes and 200,000 answers",
                     Fixed(Median(largeRecord), 2) + " ms");
    else
        summary.note("first begin of a quiz over a large record", "the record could not be written");
    for (const auto& [what, ms] : readBacks)
        summary.note("read back from that record: " + what, Fixed(ms, 2) + " ms");
    return summary.finish();
}
