// Start-up time and peak memory of the program against a bare Qt Widgets
// window of the same shape, both started again and again on one Xvfb display
// that this benchmark starts itself, in shuffled order.
//
// One start: a fresh settings folder (the About dialog turned off, the
// installation folder pointing at a folder with the help file) and runtime
// folder; the clock starts just before the process is spawned and stops when
// it reports its first painted frame (the start-up trace), after which it
// quits by itself. Its peak resident memory is the kernel's record of the
// finished process (ru_maxrss, the same figure as VmHWM). The CPU column of
// Google Benchmark's table is this launcher's own; program_cpu_ms is the
// started program's, to its end.
//
// The program is also started with sound remembered on, playing into a
// PulseAudio server of the benchmark's own: it loads its audio module only
// after the first paint, so its first paint must come no later than the
// program's with sound off. And it is started with zoom 2 remembered,
// against the bare window made twice as large.
#include "BenchSummary.h"
#include "PulseServer.h"
#include "ShellHarness.h"

#include <QCoreApplication>

#include <sys/wait.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<XvfbServer> server;
// The sound server the starts with sound on play into.
std::unique_ptr<PulseServer> soundServer;

struct Start {
    bool ok = false;
    std::string error;
    double firstPaintSeconds = 0;
    double peakMiB = 0;
    double cpuMs = 0; // the program's own, user and system, to its end
};

// midiInput: the MIDI input the start finds remembered, none when empty;
// zoom: the zoom remembered, and the bare window's size.
Start StartOnce(const std::string& program, bool sound = false, const QString& midiInput = QString(), int zoom = 1) {
    Start result;
    Sandbox sandbox(0, sound, midiInput, zoom);
    if (!sandbox.ok()) {
        result.error = "could not prepare the settings and runtime folders";
        return result;
    }
    std::vector<std::string> environment = sandbox.environment(server->display(), "quit");
    environment.push_back("BARE_WINDOW_ZOOM=" + std::to_string(zoom));
    if (sound) {
        const QProcessEnvironment client = soundServer->clientEnvironment();
        for (const QString& name : client.keys())
            environment.push_back((name + u'=' + client.value(name)).toStdString());
    }
    ChildProcess child;
    const double spawned = Now();
    if (!child.start(program, environment, result.error))
        return result;
    std::string line;
    if (!child.waitForLine("first paint", 60.0, line)) {
        result.error = program + " reported no first paint (is the start-up trace wired?)";
        return result;
    }
    result.firstPaintSeconds = Now() - spawned;
    struct rusage usage{};
    int status = 0;
    if (!child.waitForExit(30.0, usage, status)) {
        result.error = program + " did not quit after its first paint";
        return result;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.error = program + " ended with status " + std::to_string(status);
        return result;
    }
    result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    result.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    result.ok = true;
    return result;
}

void StartUp(benchmark::State& state, const std::string& program, bool sound, const QString& midiInput, int zoom) {
    for (auto _ : state) {
        const Start start = StartOnce(program, sound, midiInput, zoom);
        if (!start.ok) {
            state.SkipWithError(start.error.c_str());
            break;
        }
        state.SetIterationTime(start.firstPaintSeconds);
        state.counters["peak_MiB"] = start.peakMiB;
        state.counters["program_cpu_ms"] = start.cpuMs;
    }
}

constexpr int Repetitions = 21;
const std::string BareName = "start-up: bare window";
const std::string ProgramName = "start-up: quavelet";
const std::string SoundName = "start-up: quavelet, sound on";
const std::string MidiName = "start-up: quavelet, MIDI keyboard remembered";
const std::string BareZoomName = "start-up: bare window, twice as large";
const std::string ZoomName = "start-up: quavelet, zoom 2 remembered";
// An input that no MIDI system offers: the module is loaded and looks for it
// after the first paint all the same.
const QString RememberedInput = QStringLiteral("Bench Keyboard:MIDI 1");

} // namespace

int main(int argc, char** argv) {
    // For the sound server's process and the tools that ask it.
    QCoreApplication application(argc, argv);
    if (!InitializeShuffled(argc, argv))
        return 2;

    Summary summary("Start-up and memory against a bare Qt window (medians of " + std::to_string(Repetitions) +
                    " shuffled starts each)");
    server = std::make_unique<XvfbServer>();
    if (!server->ok()) {
        summary.error("start-up", server->error());
        return summary.finish();
    }
    std::cout << "Xvfb display " << server->display() << '\n';
    soundServer = std::make_unique<PulseServer>();
    if (const QString failure = soundServer->start(); !failure.isEmpty()) {
        summary.error("start-up with sound on", failure.toStdString());
        return summary.finish();
    }

    // The first starts fill the file system cache and the font caches; they
    // are not counted.
    struct Warm {
        const char* program;
        bool sound;
        int zoom;
    };
    for (int round = 0; round < 2; ++round) {
        for (const Warm& warm : {Warm{QUAVELET_BARE_WINDOW, false, 1}, Warm{QUAVELET_PROGRAM, false, 1},
                                 Warm{QUAVELET_PROGRAM, true, 1}, Warm{QUAVELET_BARE_WINDOW, false, 2},
                                 Warm{QUAVELET_PROGRAM, false, 2}}) {
            const Start start = StartOnce(warm.program, warm.sound, QString(), warm.zoom);
            if (!start.ok) {
                summary.error("start-up", start.error);
                return summary.finish();
            }
        }
    }

    struct Variant {
        std::string name;
        std::string program;
        bool sound;
        QString midiInput;
        int zoom = 1;
    };
    for (const Variant& variant : {Variant{BareName, QUAVELET_BARE_WINDOW, false, {}},
                                   Variant{ProgramName, QUAVELET_PROGRAM, false, {}},
                                   Variant{SoundName, QUAVELET_PROGRAM, true, {}},
                                   Variant{MidiName, QUAVELET_PROGRAM, false, RememberedInput},
                                   Variant{BareZoomName, QUAVELET_BARE_WINDOW, false, {}, 2},
                                   Variant{ZoomName, QUAVELET_PROGRAM, false, {}, 2}}) {
        benchmark::RegisterBenchmark(variant.name.c_str(), StartUp, variant.program, variant.sound,
                                     variant.midiInput, variant.zoom)
            ->Iterations(1)
            ->Repetitions(Repetitions)
            ->UseManualTime()
            ->DisplayAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
    CollectingReporter results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    server.reset();
    soundServer.reset();

    const double bareTime = results.realSeconds(BareName) * 1e3;
    const double programTime = results.realSeconds(ProgramName) * 1e3;
    const double bareMemory = results.counter(BareName, "peak_MiB");
    const double programMemory = results.counter(ProgramName, "peak_MiB");
    summary.atMost("start-up to first paint, quavelet / bare window", programTime / bareTime, 1.25, "x",
                   Fixed(programTime, 1) + " ms / " + Fixed(bareTime, 1) + " ms");
    summary.atMost("peak resident memory, quavelet / bare window", programMemory / bareMemory, 1.15, "x",
                   Fixed(programMemory, 1) + " MiB / " + Fixed(bareMemory, 1) + " MiB");
    // The same targets at zoom 2, against the bare window at the same size.
    const double bareZoomTime = results.realSeconds(BareZoomName) * 1e3;
    const double zoomTime = results.realSeconds(ZoomName) * 1e3;
    const double bareZoomMemory = results.counter(BareZoomName, "peak_MiB");
    const double zoomMemory = results.counter(ZoomName, "peak_MiB");
    summary.atMost("zoom 2: start-up to first paint, quavelet / bare window", zoomTime / bareZoomTime, 1.25, "x",
                   Fixed(zoomTime, 1) + " ms / " + Fixed(bareZoomTime, 1) + " ms");
    summary.atMost("zoom 2: peak resident memory, quavelet / bare window", zoomMemory / bareZoomMemory, 1.15, "x",
                   Fixed(zoomMemory, 1) + " MiB / " + Fixed(bareZoomMemory, 1) + " MiB");
    // Both starts do the same work up to the first paint; what is left of
    // the ratio above 1 is the medians' noise.
    const double soundTime = results.realSeconds(SoundName) * 1e3;
    summary.atMost("start-up to first paint, sound remembered on / off", soundTime / programTime, 1.05, "x",
                   Fixed(soundTime, 1) + " ms / " + Fixed(programTime, 1) + " ms");
    // The MIDI module is loaded after the first paint, so a remembered
    // keyboard must not delay it; the 5% allow for the spread of medians.
    const double midiTime = results.realSeconds(MidiName) * 1e3;
    summary.atMost("start-up to first paint, MIDI keyboard remembered / none", midiTime / programTime, 1.05, "x",
                   Fixed(midiTime, 1) + " ms / " + Fixed(programTime, 1) + " ms");
    return summary.finish();
}
