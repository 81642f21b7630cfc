// The way from an answer to its tone: the real window on Qt's offscreen
// platform, its audio module loaded as the program loads it, playing into a
// PulseAudio server of the benchmark's own with a null sink. The clock runs
// from the moment the verdict is asked for (the answer handler called) to
// the moment the audio thread has handed the tone's first buffer to the
// device: wall time, since that way crosses from the window's thread to the
// audio thread. The device then holds its buffer before the tone is heard;
// that latency is the device's and is reported apart.
//
// Two cases: an answer after a quiet spell, when the output is corked and
// must be resumed first, and an answer while the last tone still sounds.
#include "BenchSummary.h"
#include "PulseServer.h"
#include "SilentMessageBoxes.h"

#include "Header.h"
#include "window/Devices.h"
#include "window/Main.h"
#include "help/HelpEngine.h"
#include "modules/ModuleLoader.h"
#include "quiz/RandomSource.h"
#include "record/QuizRecorder.h"
#include "sound/SoundService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

TFormQuavelet* form = nullptr;
// Set on the audio thread when a tone's first buffer was written.
std::atomic<Clock::rep> writtenAt{0};
std::atomic<int> deviceBufferMicroseconds{0};
QStringList told;

void RunEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// Answers the note shown right; the seconds from the call to the tone's
// first buffer on the device, or a negative value when none came.
double AnswerToDevice() {
    if (!form->Session.running())
        form->actBeginClick();
    const int right = AnswerCode::ForLetter(form->Session.currentNote().Letter - 'A');
    writtenAt = 0;
    const Clock::time_point asked = Clock::now();
    form->CheckAnswer(right);
    while (writtenAt.load() == 0 && Clock::now() - asked < std::chrono::seconds(3))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (writtenAt.load() == 0)
        return -1;
    return std::chrono::duration<double>(Clock::duration(writtenAt.load()) - asked.time_since_epoch()).count();
}

void AnswerOneNote(benchmark::State& state, int quietMs) {
    for (auto _ : state) {
        // Not timed: the spell before the answer.
        RunEventsFor(quietMs);
        const double seconds = AnswerToDevice();
        if (seconds < 0) {
            state.SkipWithError("no tone reached the device");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

constexpr int Repetitions = 15;
// A tone and the silence after it have left the device by then, and the
// output is corked.
constexpr int QuietMs = 1600;
// Half-way through the tone before.
constexpr int SoundingMs = 300;
const std::string QuietName = "answer to device: output quiet";
const std::string SoundingName = "answer to device: tone sounding";

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quavelet"));
    if (!InitializeShuffled(argc, argv))
        return 2;

    Summary summary("From an answer to its tone on the sound device (wall time, medians of " +
                    std::to_string(Repetitions) + " shuffled answers each)");
    const QString unavailable = PulseServer::unavailable();
    if (!unavailable.isEmpty()) {
        summary.error("sound", unavailable.toStdString());
        return summary.finish();
    }
    PulseServer server;
    if (const QString failure = server.start(); !failure.isEmpty()) {
        summary.error("sound", failure.toStdString());
        return summary.finish();
    }
    server.useInThisProcess();

    SilentMessageBoxes boxes;
    QtHelpEngine help;
    RandomSource random;
    ModuleLoader modules(QCoreApplication::applicationDirPath());
    ProgramSettings settings;
    StartupState startup;
    Devices devices(modules);
    TFormQuavelet window(Services{boxes, help, random, modules, settings, startup, devices});
    form = &window;
    // The answers go into no record: the figure is the sound's way alone.
    window.Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, QString(),
                                                     [](const RecordOptions&) { return RecordOpening{}; });
    modules.setPath(SoundService::moduleFile(), QStringLiteral(QUAVELET_AUDIO_MODULE_PATH));
    devices.useSound(std::make_unique<SoundService>(modules));
    QObject::connect(devices.madeSound(), &SoundService::status, [](const QString& line) { told << line; });
    devices.madeSound()->setToneWritten([](int bufferMicroseconds) {
        deviceBufferMicroseconds = bufferMicroseconds;
        writtenAt = Clock::now().time_since_epoch().count();
    });

    // Turning sound on loads the module and Qt Multimedia on the window's
    // thread; the device itself is opened on the audio thread.
    QElapsedTimer turningOn;
    turningOn.start();
    window.actSoundClick();
    const double turnOnMs = double(turningOn.nsecsElapsed()) / 1e6;
    // The first tone also opens the sound server's connection.
    const double firstSeconds = AnswerToDevice();
    RunEventsFor(QuietMs);
    if (firstSeconds < 0 || !told.isEmpty()) {
        summary.error("sound", told.isEmpty() ? "no tone reached the device" : told.join(u' ').toStdString());
        return summary.finish();
    }

    for (const auto& [name, quietMs] : {std::pair{QuietName, QuietMs}, std::pair{SoundingName, SoundingMs}}) {
        benchmark::RegisterBenchmark(name.c_str(), AnswerOneNote, quietMs)
            ->Iterations(1)
            ->Repetitions(Repetitions)
            ->UseManualTime()
            ->DisplayAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
    CollectingReporter results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();

    for (const std::string& name : {QuietName, SoundingName}) {
        const double ms = results.realSeconds(name) * 1e3;
        if (!results.find(name))
            summary.error(name, "no result");
        else
            summary.atMost(name.substr(std::string("answer to device: ").size()) +
                               ", answer to the tone's first buffer on the device",
                           ms, 5.0, "ms", Fixed(ms, 2) + " ms");
    }
    summary.note("the device's buffer, heard after that and not counted above",
                 Fixed(deviceBufferMicroseconds / 1000.0, 1) + " ms");
    summary.note("turning sound on the first time (loading the audio module and Qt Multimedia), window's thread",
                 Fixed(turnOnMs, 1) + " ms");
    summary.note("the very first tone (the sound server's connection made on the audio thread)",
                 Fixed(firstSeconds * 1e3, 1) + " ms");
    return summary.finish();
}
