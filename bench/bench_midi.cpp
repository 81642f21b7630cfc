// From a key pressed on a MIDI keyboard to the next note on screen, through
// a private JACK server: a JACK client plays the right key of the note shown
// into the window's MIDI input, and the figure is the program's own time,
// from the moment the MIDI module received the key to the next note drawn
// and copied to the (offscreen) screen. The JACK period, the delay before a
// key reaches any program at all, is given apart.
#include "BenchSummary.h"
#include "JackSupport.h"
#include "SilentMessageBoxes.h"

#include "Header.h"
#include "window/Devices.h"
#include "window/Main.h"
#include "help/HelpEngine.h"
#include "midi/MidiKeyboard.h"
#include "modules/ModuleLoader.h"
#include "quiz/Pitches.h"
#include "quiz/RandomSource.h"
#include "record/QuizRecorder.h"
#include "record/RecordModule.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <iostream>
#include <string>
#include <vector>

namespace {

class NoHelp : public HelpEngine {
public:
    void setHelpFile(const QString&) override {}
    QString helpFile() const override { return QString(); }
    void call(HelpCommand, int) override {}
};

TFormQuavelet* form = nullptr;
MidiSender* sender = nullptr;
// Set by the window's MIDI input when a key arrives.
std::int64_t arrivalNs = 0;
std::vector<double> jackDelaysMs;

// The MIDI note of a Step.
int PitchOfStep(int step) {
    for (int pitch = LowestPitch; pitch <= HighestPitch; ++pitch)
        if (StepOfPitch(pitch) == step)
            return pitch;
    return -1;
}

// Runs the event loop for a while, as the program does between two keys:
// the next key must come after the chord window of the last.
void Idle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QByteArray Message(int status, int pitch, int velocity) {
    QByteArray bytes;
    bytes.append(char(status)).append(char(pitch)).append(char(velocity));
    return bytes;
}

void KeyToNextNote(benchmark::State& state) {
    for (auto _ : state) {
        if (form->Session.state().NotesLeft < 1) {
            form->EraseNote();
            form->Session.state().NotesLeft = NotesPerQuiz - 1;
        }
        const int pitch = PitchOfStep(form->Session.currentNote().Step);
        const int left = form->Session.state().NotesLeft;
        sender->send({Message(0x90, pitch, 100)});
        // The keyboard has judged the key and the window drawn the next note.
        while (form->Session.state().NotesLeft == left)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The new note goes to the screen.
        QCoreApplication::processEvents();
        const std::int64_t shownNs = SteadyNowNs();
        state.SetIterationTime(static_cast<double>(shownNs - arrivalNs) / 1e9);
        jackDelaysMs.push_back(static_cast<double>(arrivalNs - sender->lastWrittenNs()) / 1e6);
        sender->send({Message(0x80, pitch, 64)});
        Idle(100);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quavelet"));
    if (!InitializeShuffled(argc, argv))
        return 2;
    Summary summary("MIDI key to next note on screen (wall time, medians)");

    // No sequencer is reached, whatever the machine has: the figures are
    // those of the JACK path, the one a test can drive.
    QTemporaryDir folder;
    const QString noAlsa = folder.filePath(QStringLiteral("no-alsa.conf"));
    QFile(noAlsa).open(QIODevice::WriteOnly);
    qputenv("ALSA_CONFIG_PATH", noAlsa.toUtf8());
    JackServer server;
    QString whyNot;
    if (!server.start(&whyNot)) {
        summary.error("MIDI key to next note", whyNot.toStdString());
        return summary.finish();
    }
    MidiSender keys;
    if (!keys.open(&whyNot)) {
        summary.error("MIDI key to next note", whyNot.toStdString());
        return summary.finish();
    }
    sender = &keys;

    SilentMessageBoxes boxes;
    NoHelp help;
    RandomSource random;
    random.seed(22);
    ModuleLoader modules(QCoreApplication::applicationDirPath());
    modules.setPath(RecordModuleFile(), QStringLiteral(QUAVELET_RECORD_MODULE_PATH));
    modules.setPath(MidiKeyboard::moduleFile(), QStringLiteral(QUAVELET_MIDI_MODULE_PATH));
    ProgramSettings settings;
    StartupState startup;
    Devices devices(modules);
    TFormQuavelet window({boxes, help, random, modules, settings, startup, devices});
    form = &window;
    window.show();
    QCoreApplication::processEvents();
    // Every answer is recorded, as in the program.
    window.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, folder.filePath(QStringLiteral("record")),
                                                     [&modules](const RecordOptions& options) {
                                                         return OpenQuizRecord(modules, options);
                                                     });
    MidiKeyboard& midi = devices.midi();
    if (!midi.open() || !midi.choose(keys.portName()) || !midi.connected()) {
        summary.error("MIDI key to next note", "the window's MIDI input could not be opened");
        return summary.finish();
    }
    QObject::connect(&midi, &MidiKeyboard::notePressed, [](int, qint64 arrival) { arrivalNs = arrival; });
    // The server joins the ports within a few periods.
    Idle(300);

    window.actPianoKeys->trigger();
    window.actKeyboardRangeClick(window.actFullRange);
    window.SetLevel(12);
    window.actBeginClick();

    benchmark::RegisterBenchmark("MIDI key to next note on screen", KeyToNextNote)
        ->Iterations(20)
        ->Repetitions(5)
        ->UseManualTime()
        ->DisplayAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    CollectingReporter results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    window.EndQuiz();

    const double programMs = results.realSeconds("MIDI key to next note on screen") * 1e3;
    summary.atMost("MIDI key to next note on screen, the program's own time", programMs, 1.0, " ms",
                   "from the module receiving the key to the note copied to the screen, recorded");
    summary.note("JACK period (before the key reaches any program)",
                 Fixed(1e3 * JackServer::Period / JackServer::SampleRate, 2) + " ms: " +
                     std::to_string(JackServer::Period) + " frames at " + std::to_string(JackServer::SampleRate) +
                     " Hz");
    summary.note("from the sender's period to the module receiving the key", Fixed(Median(jackDelaysMs), 3) + " ms");
    return summary.finish();
}
