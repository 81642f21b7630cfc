// What the player's language costs at start-up: the program's translation and
// Qt's own found and installed for a German locale, and the look-up an English
// locale makes, which should cost nothing.
#include "BenchSummary.h"
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <string>

namespace {

constexpr int Repetitions = 9;

// Each run installs the translations as the start does, then takes them away
// again so that the next run starts as a fresh program would.
void Install(benchmark::State& state, const QLocale& locale, bool expectFound) {
    for (auto _ : state) {
        if (Translations::install(locale) != expectFound)
            state.SkipWithError("the translation was not found as expected");
        state.PauseTiming();
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        state.ResumeTiming();
    }
}

void Register(const std::string& name, const QLocale& locale, bool expectFound) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [locale, expectFound](benchmark::State& s) { Install(s, locale, expectFound); })
        ->Repetitions(Repetitions)
        ->DisplayAggregatesOnly(true)
        ->Iterations(20)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!InitializeShuffled(argc, argv))
        return 2;
    Register("language: German", QLocale(QLocale::German, QLocale::Germany), true);
    Register("language: English", QLocale(QLocale::English, QLocale::UnitedStates), false);

    CollectingReporter results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();

    Summary summary("The player's language at start-up (real time, medians of " + std::to_string(Repetitions) +
                    " shuffled repetitions)");
    summary.atMost("translations for a German locale", results.realSeconds("language: German") * 1e3, 3, " ms");
    summary.atMost("look-up for an English locale", results.realSeconds("language: English") * 1e3, 0.01, " ms");
    return summary.finish();
}
