// The listener on the sound of a plucked string, as the microphone hands it
// over in 10 ms pieces: how long after a note's onset in the sound its
// answer is decided (counted in samples of the sound, so the figure is the
// listener's own, whatever the machine; the capture device's buffer comes
// on top and is reported by the device), and the processor time listening
// takes, against the seconds of sound listened to.
#include "BenchSummary.h"
#include "SoxRender.h"

#include "listen/NoteListener.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace {

constexpr int Rate = 48000;
constexpr std::size_t Piece = Rate / 100;
constexpr double SilenceBefore = 0.2;

std::vector<float> Pluck(double frequency, double seconds) {
    std::vector<float> sound(std::size_t(SilenceBefore * Rate), 0.0f);
    const std::vector<float> note = Sox::render(
        {QStringLiteral("synth"), QString::number(seconds), QStringLiteral("pluck"), QString::number(frequency)},
        Rate);
    sound.insert(sound.end(), note.begin(), note.end());
    return sound;
}

// Milliseconds from the onset to the answer; negative when none came.
double OnsetToAnswer(const std::vector<float>& sound, int note) {
    NoteListener listener(Rate);
    std::int64_t at = -1;
    for (std::size_t from = 0; from < sound.size() && at < 0; from += Piece)
        listener.feed(sound.data() + from, std::min(Piece, sound.size() - from), [&](const HeardNote& heard) {
            if (heard.midiNote == note && at < 0)
                at = heard.at;
        });
    return at < 0 ? -1.0 : 1e3 * (double(at) / Rate - SilenceBefore);
}

// A minute's playing in a loop: plucks of notes across the range with
// rests between them, in faint noise.
std::vector<float> Playing() {
    std::vector<float> sound;
    for (const int note : {40, 47, 52, 57, 60, 64, 67, 71, 74, 79, 83}) {
        std::vector<float> pluck = Pluck(440.0 * std::exp2((note - 69) / 12.0), 0.7);
        sound.insert(sound.end(), pluck.begin(), pluck.end());
    }
    unsigned seed = 1;
    for (float& sample : sound) {
        seed = seed * 1664525u + 1013904223u;
        sample += float(int(seed >> 9) - (1 << 22)) / float(1 << 22) * 0.003f;
    }
    return sound;
}

void Listening(benchmark::State& state, const std::vector<float>* sound) {
    NoteListener listener(Rate);
    int heard = 0;
    for (auto _ : state) {
        for (std::size_t from = 0; from < sound->size(); from += Piece)
            listener.feed(sound->data() + from, std::min(Piece, sound->size() - from),
                          [&heard](const HeardNote&) { ++heard; });
    }
    benchmark::DoNotOptimize(heard);
    state.counters["sound seconds"] = double(sound->size()) / Rate;
}

const std::string ListeningName = "listening to plucked notes";

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!InitializeShuffled(argc, argv))
        return 2;
    Summary summary("Hearing notes in the microphone's sound");
    if (const QString why = Sox::unavailable(); !why.isEmpty()) {
        summary.error("listening", why.toStdString());
        return summary.finish();
    }
    for (const auto& [name, note, target] : {std::tuple{"E2", 40, 100.0}, std::tuple{"C4", 60, 60.0},
                                              std::tuple{"B5", 83, 60.0}}) {
        const double ms = OnsetToAnswer(Pluck(440.0 * std::exp2((note - 69) / 12.0), 0.5), note);
        if (ms < 0)
            summary.error(std::string("onset to answer, ") + name, "the note was not heard");
        else
            summary.atMost(std::string("onset to answer, plucked ") + name + " (samples of the sound)", ms, target,
                           "ms", Fixed(ms, 1) + " ms");
    }

    const std::vector<float> sound = Playing();
    benchmark::RegisterBenchmark(ListeningName.c_str(), Listening, &sound)
        ->Repetitions(5)
        ->DisplayAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    CollectingReporter results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    if (!results.find(ListeningName)) {
        summary.error("processor time while listening", "no result");
    } else {
        const double percent = 100.0 * results.cpuSeconds(ListeningName) / (double(sound.size()) / Rate);
        summary.atMost("processor time while listening, per second of sound", percent, 5.0, "% of one core",
                       Fixed(percent, 2) + " %");
    }
    return summary.finish();
}
