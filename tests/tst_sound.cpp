#include "window/Main.h"
#include "PitchMeasure.h"
#include "PulseServer.h"
#include "TestSupport.h"
#include "XServer.h"
#include "record/QuizRecorder.h"
#include "sound/NotePitch.h"
#include "sound/SoundService.h"
#include "window/HelpTopics.h"
#include "window/HintBar.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// The note heard after an answer, through a PulseAudio server of the test's
// own: the real window plays into its null sink and the test records the
// sink's monitor and measures the pitch. One window serves the whole
// program, as in the program itself, since the sound server's library keeps
// one connection per process, made on the audio thread of the first output;
// the functions run in the order written and each leaves the window with
// sound off and no quiz running.
class TestSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void offByDefaultLoadsNothing();
    void optionIsRemembered();
    void answerIsHeard_data();
    void answerIsHeard();
    void serverGoingAwayIsToldOnce();
    void noServerIsToldOnce();
    void rememberedSoundOpensAfterFirstPaint_data();
    void rememberedSoundOpensAfterFirstPaint();

private:
    enum class Answer { Right, WrongLetter, OutOfTime };
    // Begins a quiz and answers its first note; the Step asked.
    int answerFirstNote(Answer answer);
    void playQuizOut();
    int letterCode(int shift) const {
        return AnswerCode::ForLetter((form->Session.currentNote().Letter - 'A' + shift) % 7);
    }
    // Whether a library of this name is mapped into this process.
    static bool loaded(const QByteArray& library);
    QStringList soundLines() const { return told.filter(QStringLiteral("Sound is off: ")); }

    std::unique_ptr<WindowFixture> fixture;
    TFormQuavelet* form = nullptr;
    std::unique_ptr<PulseServer> server;
    QStringList told;
    std::unique_ptr<QTemporaryDir> config;
};

void TestSound::initTestCase() {
    const QString unavailable = PulseServer::unavailable();
    QVERIFY2(unavailable.isEmpty(), qPrintable(unavailable));
    // The settings the option is remembered in, in a folder of the test's own.
    config = std::make_unique<QTemporaryDir>();
    QVERIFY(config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));

    fixture = std::make_unique<WindowFixture>();
    fixture->settings.Registry.emplace();
    LoadSettings(fixture->settings);
    fixture->modules.setPath(SoundService::moduleFile(), QStringLiteral(QUAVELET_AUDIO_MODULE_FILE));
    form = fixture->form.get();
    fixture->random.seed(23);
    // Answers go into no record: the sound is under test here.
    form->Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, QString(),
                                                    [](const RecordOptions&) { return RecordOpening{}; });
    fixture->devices.useSound(std::make_unique<SoundService>(fixture->modules));
    connect(fixture->devices.madeSound(), &SoundService::status, this, [this](const QString& line) {
        told << line;
        form->ShowHint(line);
    });
    server = std::make_unique<PulseServer>();
    const QString failure = server->start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    server->useInThisProcess();
}

void TestSound::cleanupTestCase() {
    fixture.reset();
    server.reset();
}

void TestSound::cleanup() {
    if (form->Session.running())
        form->actEndClick();
    if (form->actSound->isChecked())
        form->actSoundClick();
    told.clear();
}

bool TestSound::loaded(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

int TestSound::answerFirstNote(Answer answer) {
    form->actBeginClick();
    const int step = form->Session.currentNote().Step;
    switch (answer) {
    case Answer::Right: form->CheckAnswer(letterCode(0)); break;
    case Answer::WrongLetter: form->CheckAnswer(letterCode(1)); break;
    case Answer::OutOfTime:
        for (int second = 0; second <= SecondsPerNote; ++second)
            form->tmrCountTimer();
        break;
    }
    return step;
}

void TestSound::playQuizOut() {
    while (form->Session.running())
        form->CheckAnswer(letterCode(0));
}

void TestSound::offByDefaultLoadsNothing() {
    // The entry ends the Options menu after a separator, unticked.
    const QList<QAction*> entries = form->Menu.mnuOptions->actions();
    QCOMPARE(entries.last(), form->Menu.miSound);
    QVERIFY(entries.at(entries.size() - 2)->isSeparator());
    QCOMPARE(form->Menu.miSound->text(), QStringLiteral("&Sound"));
    QCOMPARE(form->Menu.miSound->statusTip(), QStringLiteral("Play each note after you answer it"));
    QCOMPARE(HelpTopicOf(form->Menu.miSound), int(HelpTopic::Sound));
    QVERIFY(form->Menu.miSound->isCheckable());
    QVERIFY(!form->Menu.miSound->isChecked());
    QVERIFY(!fixture->settings.SoundOn);

    // A whole quiz with sound off loads neither the module nor what it links.
    answerFirstNote(Answer::WrongLetter);
    playQuizOut();
    QVERIFY(!loaded("libquavelet_audio"));
    QVERIFY(!loaded("libQt6Multimedia"));
    QVERIFY(!loaded("libpulse"));
}

void TestSound::optionIsRemembered() {
    form->Menu.miSound->trigger();
    QVERIFY(form->actSound->isChecked());
    QVERIFY(form->Menu.miSound->isChecked());
    QVERIFY(fixture->settings.SoundOn);
    QVERIFY(loaded("libquavelet_audio"));
    fixture->settings.SoundOn = false;
    LoadSettings(fixture->settings);
    QVERIFY(fixture->settings.SoundOn);

    form->Menu.miSound->trigger();
    QVERIFY(!form->actSound->isChecked());
    QVERIFY(!form->Menu.miSound->isChecked());
    LoadSettings(fixture->settings);
    QVERIFY(!fixture->settings.SoundOn);
}

void TestSound::answerIsHeard_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("right answer") << int(Answer::Right);
    QTest::newRow("wrong letter") << int(Answer::WrongLetter);
    QTest::newRow("out of time") << int(Answer::OutOfTime);
}

void TestSound::answerIsHeard() {
    QFETCH(int, answer);
    form->actSoundClick();
    QVERIFY(fixture->settings.SoundOn);
    MonitorRecording recording(*server);
    const QString failure = recording.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // A quiz begun shows its note in silence: the sound never comes first.
    form->actBeginClick();
    recording.recordFor(0.3);
    form->actEndClick();
    const std::vector<float> silence = recording.stop();
    QVERIFY(!silence.empty());
    QCOMPARE(FirstSampleAbove(silence, 0.002f), silence.size());

    MonitorRecording heard(*server);
    QVERIFY(heard.start().isEmpty());
    const int asked = answerFirstNote(Answer(answer));
    heard.recordFor(1.3);
    const std::vector<float> samples = heard.stop();
    QCOMPARE(soundLines(), QStringList());

    const std::size_t onset = FirstSampleAbove(samples, 0.01f);
    QVERIFY2(onset < samples.size(), "nothing was heard");
    const double pitch = PitchOfStep(asked);
    const double measured =
        MeasurePitch(samples, onset + MonitorRecording::SampleRate / 20, 4096, MonitorRecording::SampleRate);
    QVERIFY2(std::fabs(measured - pitch) <= 0.003 * pitch,
             qPrintable(QStringLiteral("measured %1 Hz for %2 Hz").arg(measured).arg(pitch)));
    // Heard whole: a device starved between two feeds would drop to silence
    // within the tone's loud first half second.
    constexpr std::size_t Block = MonitorRecording::SampleRate / 200;
    for (std::size_t start = onset; start + Block <= onset + MonitorRecording::SampleRate / 2; start += Block) {
        const auto [low, high] = std::minmax_element(samples.begin() + start, samples.begin() + start + Block);
        QVERIFY2(*high - *low > 0.002f, qPrintable(QStringLiteral("silent at %1 ms").arg((start - onset) / 48.0)));
    }
}

void TestSound::serverGoingAwayIsToldOnce() {
    form->actSoundClick();
    MonitorRecording heard(*server);
    QVERIFY(heard.start().isEmpty());
    answerFirstNote(Answer::Right);
    heard.recordFor(0.3);
    const std::vector<float> samples = heard.stop();
    QVERIFY2(FirstSampleAbove(samples, 0.01f) < samples.size(), "nothing was heard");

    server->stop();
    QTRY_COMPARE_WITH_TIMEOUT(soundLines(), QStringList{QStringLiteral("Sound is off: the sound device went away")},
                              10000);
    // The quiz goes on in silence, and the player is not told again.
    const int score = form->Session.state().Score;
    form->CheckAnswer(letterCode(0));
    form->CheckAnswer(letterCode(2));
    for (int second = 0; second <= SecondsPerNote; ++second)
        form->tmrCountTimer();
    QTest::qWait(200);
    QVERIFY(form->Session.running());
    QVERIFY(form->Session.state().Score > score);
    QCOMPARE(soundLines().size(), 1);
    QCOMPARE(form->sbHints->currentMessage(), soundLines().first());
    QVERIFY(form->sbHints->fontMetrics().horizontalAdvance(soundLines().first()) <=
            static_cast<HintBar*>(form->sbHints)->textArea().width());
}

void TestSound::noServerIsToldOnce() {
    // A server that never was: its socket's folder is empty.
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(nowhere.path()) + "/native");
    form->actSoundClick();
    QTRY_COMPARE_WITH_TIMEOUT(soundLines().size(), 1, 10000);
    answerFirstNote(Answer::WrongLetter);
    form->CheckAnswer(letterCode(0));
    for (int second = 0; second <= SecondsPerNote; ++second)
        form->tmrCountTimer();
    QTest::qWait(200);
    QVERIFY(form->Session.running());
    QVERIFY(form->Session.state().Score > 0);
    QCOMPARE(soundLines().size(), 1);
    QCOMPARE(form->sbHints->currentMessage(), soundLines().first());
    QVERIFY(form->sbHints->fontMetrics().horizontalAdvance(soundLines().first()) <=
            static_cast<HintBar*>(form->sbHints)->textArea().width());
}

void TestSound::rememberedSoundOpensAfterFirstPaint_data() {
    QTest::addColumn<bool>("serverRuns");
    QTest::newRow("server running") << true;
    QTest::newRow("no server") << false;
}

// The real program, its sound remembered on, under Xvfb: with a server it
// opens its output once its window is up; without one it runs on; either
// way it closes at once when asked.
void TestSound::rememberedSoundOpensAfterFirstPaint() {
    QFETCH(bool, serverRuns);
    const QString unavailable = ProgramCopies::unavailable();
    QVERIFY2(unavailable.isEmpty(), qPrintable(unavailable));
    XServer x;
    const QString failure = x.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    PulseServer own;
    QVERIFY(own.start().isEmpty());

    const ProgramSandbox sandbox("Sound=1\n");
    QVERIFY2(sandbox.failure().isEmpty(), qPrintable(sandbox.failure()));
    const QProcessEnvironment variables = sandbox.environment(own.clientEnvironment());
    if (!serverRuns)
        own.stop();
    ProgramCopies copies(x);
    QProcess* copy = copies.start(variables);
    QStringList windows;
    QTRY_VERIFY_WITH_TIMEOUT(!(windows = x.windowsNamed(QStringLiteral("Quavelet"), copy->processId())).isEmpty(),
                             30000);
    if (serverRuns) {
        // Its output stands ready, corked, on the server.
        QTRY_VERIFY_WITH_TIMEOUT(!own.run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                                   QStringLiteral("sink-inputs")})
                                      .isEmpty(),
                                 15000);
    } else {
        QTest::qWait(1000);
    }
    QCOMPARE(copy->state(), QProcess::Running);
    // Close has the focus at start-up: Enter presses it.
    x.typeInto(windows.first(), {QStringLiteral("Return")});
    QVERIFY2(copy->waitForFinished(10000), "the program did not end");
    QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy->exitCode(), 0);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
