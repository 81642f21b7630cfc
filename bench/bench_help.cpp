// The help viewer with help files far larger than the real one: reading a
// file of tens of thousands of sections, the first F1 that reads it and
// fills the contents and the index, and the largest page the viewer is
// given. Reading must grow in step with the file: twice the sections, about
// twice the time. Runs on Qt's offscreen platform; the figures are CPU
// time, so that other work on the machine does not count.
#include "BenchSummary.h"

#include "help/HelpEngine.h"
#include "help/HelpFile.h"
#include "help/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int Repetitions = 5;
constexpr int ManySections = 64000;

std::unique_ptr<QTemporaryDir> folder;

// A help file of `count` sections, each with a title, keywords and a
// paragraph that links to the next one, written once.
QString HelpFileOf(int count) {
    const QString path = folder->filePath(QStringLiteral("sections-%1.html").arg(count));
    if (QFile::exists(path))
        return path;
    QByteArray text = "<html><head><style>h2 { color: #1f4e79; }</style></head><body>\n";
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "<section id=\"topic-" + n + "\" data-keywords=\"word " + n + "; topic " + n + "\"><h2>Topic " + n +
                "</h2><p>Text of topic " + n + ", which leads on to <a href=\"#topic-" + QByteArray::number(i + 1) +
                "\">the next one</a>.</p></section>\n";
    }
    text += "</body></html>\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// One section just within what the viewer is given.
QString LargestPageFile() {
    const QString path = folder->filePath(QStringLiteral("largest-page.html"));
    if (QFile::exists(path))
        return path;
    const QByteArray paragraph = "<p>Words of a very long page of help, one paragraph after another.</p>";
    const qsizetype paragraphs = (HelpWindow::MaxPageLength - 64) / paragraph.size();
    const QByteArray text = "<html><body><section id=\"topic-1\"><h2>Long</h2>" + paragraph.repeated(paragraphs) +
                            "</section></body></html>";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void LoadSections(benchmark::State& state, int count) {
    const QString path = HelpFileOf(count);
    for (auto _ : state) {
        HelpFile file;
        if (file.load(path) != HelpFile::Status::Loaded || file.sections().size() != std::size_t(count))
            state.SkipWithError("the help file was not read");
        benchmark::DoNotOptimize(file.find(HelpFile::topicId(count)));
    }
}

// F1 in a program that has not shown help yet: the window is made, the file
// read, the contents and the index filled and the topic shown.
void FirstHelp(benchmark::State& state, const QString& path, int topic) {
    for (auto _ : state) {
        auto engine = std::make_unique<QtHelpEngine>();
        engine->setHelpFile(path);
        engine->call(HelpCommand::Context, topic);
        // Laid out as it would be for the screen.
        benchmark::DoNotOptimize(engine->window()->browser()->document()->size());
        if (engine->window()->currentSection() != HelpFile::topicId(topic))
            state.SkipWithError("the topic was not shown");
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), [run](benchmark::State& state) { run(state); })
        ->Repetitions(Repetitions)
        ->DisplayAggregatesOnly(true)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

std::string Milli(double seconds) { return Fixed(seconds * 1e3, 1) + " ms"; }

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quavelet"));
    if (!InitializeShuffled(argc, argv))
        return 2;
    folder = std::make_unique<QTemporaryDir>();

    const std::string many = std::to_string(ManySections);
    const std::string half = std::to_string(ManySections / 2);
    Register("help file: read " + half + " sections", [](benchmark::State& s) { LoadSections(s, ManySections / 2); });
    Register("help file: read " + many + " sections", [](benchmark::State& s) { LoadSections(s, ManySections); });
    Register("help window: first F1, " + many + " sections",
             [](benchmark::State& s) { FirstHelp(s, HelpFileOf(ManySections), ManySections / 2); });
    Register("help window: the largest page", [](benchmark::State& s) { FirstHelp(s, LargestPageFile(), 1); });

    CollectingReporter results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();

    Summary summary("Help files far larger than the real one (CPU time, medians of " +
                    std::to_string(Repetitions) + " shuffled repetitions)");
    const double readMany = results.cpuSeconds("help file: read " + many + " sections");
    const double readHalf = results.cpuSeconds("help file: read " + half + " sections");
    summary.atMost("read " + many + " sections", readMany * 1e3, 500, " ms");
    summary.atMost("read twice the sections / read " + half, readMany / readHalf, 2.5, "x",
                   Milli(readMany) + " / " + Milli(readHalf));
    summary.atMost("first F1 with " + many + " sections",
                   results.cpuSeconds("help window: first F1, " + many + " sections") * 1e3, 1000, " ms");
    summary.atMost("first F1 on the largest page shown",
                   results.cpuSeconds("help window: the largest page") * 1e3, 1000, " ms");
    folder.reset();
    return summary.finish();
}
