#include "window/Main.h"
#include "PulseServer.h"
#include "SoxRender.h"
#include "TestSupport.h"
#include "XServer.h"
#include "record/QuizRecorder.h"
#include "settings/SettingsStore.h"
#include "modules/ModuleLoader.h"
#include "shell/Translations.h"
#include "sound/MicrophoneService.h"
#include "sound/SoundService.h"
#include "window/HelpTopics.h"
#include "window/MicrophoneDialog.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

// Answers played into a microphone, through the real path: a PulseAudio
// server of the test's own with a null sink and a virtual microphone that
// hears whatever the sink plays; the test plays notes rendered by sox into
// the sink, the audio module captures the microphone and listens, and the
// window judges what it heard. One window serves the whole program, since
// the sound server's library keeps one connection per process; the
// functions run in the order written.
class TestMicrophone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void offByDefaultLoadsNothing();
    void dialogChoosesTheInputAndNamesTheNoteHeard();
    void heardText_data();
    void heardText();
    void answers_data();
    void answers();
    void heldNoteAnswersOnce_data();
    void heldNoteAnswersOnce();
    void ownToneDoesNotAnswer();
    void inputGoingAwayIsToldOnce();
    void moduleMissingIsTold();
    void rememberedMicrophoneOpensAfterFirstPaint_data();
    void rememberedMicrophoneOpensAfterFirstPaint();

private:
    // Plays a WAV file rendered in initTestCase into the sink and returns
    // once it has been played.
    void play(const QString& name);
    void beginQuizOn(int entry);
    static bool loaded(const QByteArray& library);
    QString remembered(const QString& name) const;
    QStringList microphoneLines() const { return told.filter(QStringLiteral("Microphone is off: ")); }

    QTemporaryDir m_folder;
    std::unique_ptr<PulseServer> server;
    std::unique_ptr<WindowFixture> fixture;
    TFormQuavelet* form = nullptr;
    QStringList told;
};

namespace {

const QString MicrophoneName = QStringLiteral("Test microphone");
const QString WrongOctave = QStringLiteral("You picked the right note but in the wrong octave");
constexpr int Rate = 48000;

qint64 SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void TestMicrophone::initTestCase() {
    // The English texts' plural forms, as the program installs them at start.
    Translations::install(QLocale::c());
    const QString unavailable = PulseServer::unavailable();
    QVERIFY2(unavailable.isEmpty(), qPrintable(unavailable));
    const QString noSox = Sox::unavailable();
    QVERIFY2(noSox.isEmpty(), qPrintable(noSox));
    QVERIFY(m_folder.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));

    // The notes the player plays, each after a little silence.
    const struct {
        const char* name;
        const char* type;
        double frequency;
        double seconds;
    } notes[] = {{"C4", "pluck", 261.63, 0.8}, {"D4", "pluck", 293.66, 0.8}, {"C5", "pluck", 523.25, 0.8},
                 {"E2", "pluck", 82.41, 0.8},  {"C4 held", "sine", 261.63, 2.0}};
    for (const auto& note : notes) {
        QString error;
        std::vector<float> sound(std::size_t(0.1 * Rate), 0.0f);
        std::vector<float> tone = Sox::render({QStringLiteral("synth"), QString::number(note.seconds),
                                               QString::fromLatin1(note.type), QString::number(note.frequency),
                                               QStringLiteral("vol"), QStringLiteral("0.5")},
                                              Rate, &error);
        QVERIFY2(!tone.empty(), qPrintable(error));
        sound.insert(sound.end(), tone.begin(), tone.end());
        sound.resize(sound.size() + std::size_t(0.1 * Rate), 0.0f);
        QVERIFY2(Sox::writeWav(m_folder.filePath(QString::fromLatin1(note.name) + QStringLiteral(".wav")), sound, Rate,
                               &error),
                 qPrintable(error));
    }

    server = std::make_unique<PulseServer>();
    const QString failure = server->start({QStringLiteral("module-remap-source source_name=mic master=") +
                                           PulseServer::SinkName +
                                           QStringLiteral(".monitor source_properties=\"device.description='") +
                                           MicrophoneName + QStringLiteral("'\"")});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    server->useInThisProcess();

    fixture = std::make_unique<WindowFixture>();
    fixture->settings.Registry.emplace();
    LoadSettings(fixture->settings);
    fixture->modules.setPath(MicrophoneService::moduleFile(), QStringLiteral(QUAVELET_AUDIO_MODULE_FILE));
    form = fixture->form.get();
    // Answers go into no record: the microphone is under test here.
    form->Recorder = std::make_unique<QuizRecorder>([](const QString&) {}, QString(),
                                                    [](const RecordOptions&) { return RecordOpening{}; });
    fixture->devices.useSound(std::make_unique<SoundService>(fixture->modules));
}

void TestMicrophone::cleanupTestCase() {
    fixture.reset();
    server.reset();
}

void TestMicrophone::init() {
    fixture->boxes.informations.clear();
    told.clear();
}

void TestMicrophone::cleanup() {
    if (form->Session.running())
        form->actEndClick();
    form->Menu.miTimeLimit[0]->trigger();
}

bool TestMicrophone::loaded(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

QString TestMicrophone::remembered(const QString& name) const {
    const std::optional<SettingsKey> program = SettingsStore().openProgramKey();
    return program ? program->readString(name).value_or(QString()) : QString();
}

void TestMicrophone::play(const QString& name) {
    QProcess player;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(server->clientEnvironment());
    player.setProcessEnvironment(environment);
    player.start(QStringLiteral("paplay"), {QStringLiteral("--device=") + PulseServer::SinkName,
                                            m_folder.filePath(name + QStringLiteral(".wav"))});
    QVERIFY(player.waitForStarted(5000));
    // The window goes on meanwhile, as it does while the player plays.
    QTRY_VERIFY_WITH_TIMEOUT(player.state() == QProcess::NotRunning, 10000);
    QCOMPARE(player.exitCode(), 0);
}

void TestMicrophone::beginQuizOn(int entry) {
    form->SetLevel(12);
    form->actBeginClick();
    QVERIFY(form->Session.running());
    form->Session.state().NoteIndex = entry;
}

void TestMicrophone::offByDefaultLoadsNothing() {
    // The entry follows the MIDI keyboard's in the Options menu.
    const QList<QAction*> entries = form->Menu.mnuOptions->actions();
    QCOMPARE(entries.indexOf(form->Menu.miMicrophone), entries.indexOf(form->Menu.miMidiKeyboard) + 1);
    QCOMPARE(form->Menu.miMicrophone->text(), QStringLiteral("Mi&crophone..."));
    // Its access key is its own: Alt+O, P still chooses the piano.
    for (const QAction* entry : entries)
        if (entry != form->Menu.miMicrophone)
            QVERIFY2(!entry->text().contains(QStringLiteral("&c"), Qt::CaseInsensitive), qPrintable(entry->text()));
    QCOMPARE(form->Menu.miMicrophone->statusTip(), QStringLiteral("Play or sing the answer into a microphone"));
    QCOMPARE(HelpTopicOf(form->Menu.miMicrophone), int(HelpTopic::Microphone));
    // Shown and painted with no microphone remembered: nothing of it is made
    // or loaded.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    QVERIFY(!fixture->devices.madeMicrophone());
    QVERIFY(!loaded("libquavelet_audio"));
    QVERIFY(!loaded("libQt6Multimedia"));
    QVERIFY(remembered(SettingsValue::Microphone).isEmpty());
}

// The dialog lists the virtual microphone; choosing it remembers it and
// opens it at once, and a note played shows on the meter and by name.
void TestMicrophone::dialogChoosesTheInputAndNamesTheNoteHeard() {
    bool checked = false;
    QTimer::singleShot(0, this, [this, &checked] {
        auto* dialog = qobject_cast<MicrophoneDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto closeAtEnd = qScopeGuard([dialog] { dialog->reject(); });
        QListWidget* list = dialog->inputList();
        QCOMPARE(list->item(0)->text(), QStringLiteral("None"));
        QCOMPARE(list->currentRow(), 0);
        QTRY_VERIFY(!list->findItems(MicrophoneName, Qt::MatchExactly).isEmpty());
        QCOMPARE(dialog->systemLine()->text(), QStringLiteral("Audio inputs:"));
        QCOMPARE(dialog->heardLine()->text(), QStringLiteral("Play a note to try the microphone"));
        QCOMPARE(dialog->referenceBox()->value(), 440);
        list->setCurrentItem(list->findItems(MicrophoneName, Qt::MatchExactly).value(0));
        QCOMPARE(remembered(SettingsValue::Microphone), MicrophoneName);
        int loudest = 0;
        int levels = 0;
        connect(fixture->devices.madeMicrophone(), &MicrophoneService::level, dialog, [&loudest, &levels, dialog] {
            loudest = std::max(loudest, dialog->levelMeter()->value());
            ++levels;
        });
        // The server hands the input's sound over once the capture is set up.
        QTRY_VERIFY(levels > 0);
        play(QStringLiteral("E2"));
        QTRY_VERIFY2(dialog->heardLine()->text().startsWith(QStringLiteral("E2 heard, ")),
                     qPrintable(dialog->heardLine()->text()));
        QVERIFY2(loudest > 50, qPrintable(QString::number(loudest)));
        // With A4 at 445 Hz the same E2 reads 20 cents flat.
        dialog->referenceBox()->setValue(445);
        QCOMPARE(remembered(SettingsValue::MicrophoneTuning), QStringLiteral("445"));
        dialog->heardLine()->clear();
        play(QStringLiteral("E2"));
        QTRY_VERIFY(!dialog->heardLine()->text().isEmpty());
        const QRegularExpressionMatch flat =
            QRegularExpression(QStringLiteral("^E2 heard, (\\d+) cents flat$")).match(dialog->heardLine()->text());
        QVERIFY2(flat.hasMatch() && std::abs(flat.captured(1).toInt() - 20) <= 4,
                 qPrintable(dialog->heardLine()->text()));
        dialog->referenceBox()->setValue(440);
        checked = true;
    });
    form->miMicrophoneClick();
    QVERIFY(checked);
    QVERIFY(fixture->devices.madeMicrophone() && fixture->devices.madeMicrophone()->isOpen());
    QVERIFY(microphoneLines().isEmpty());
    // Heard in the dialog, the notes answered nothing: no quiz was running.
    QVERIFY(fixture->boxes.informations.isEmpty());
}

void TestMicrophone::heardText_data() {
    QTest::addColumn<int>("note");
    QTest::addColumn<double>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("sharp") << 40 << 3.2 << "E2 heard, 3 cents sharp";
    QTest::newRow("flat") << 66 << -12.6 << "F#4 heard, 13 cents flat";
    QTest::newRow("one cent") << 69 << 1.0 << "A4 heard, 1 cent sharp";
    QTest::newRow("in tune") << 83 << -0.4 << "B5 heard, in tune";
}

void TestMicrophone::heardText() {
    QFETCH(int, note);
    QFETCH(double, cents);
    QFETCH(QString, text);
    QCOMPARE(MicrophoneDialog::HeardText(note, cents), text);
}

void TestMicrophone::answers_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("played");
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<int>("score");
    // The note shown is middle C, entry 0 of the treble staff.
    QTest::newRow("right note") << "full" << "C4" << QStringList{} << 10;
    QTest::newRow("wrong letter") << "full" << "D4" << QStringList{"You picked D, but the note was really C"} << 0;
    QTest::newRow("wrong octave") << "full" << "C5" << QStringList{WrongOctave} << 0;
    QTest::newRow("another octave, letter buttons") << "letters" << "C5" << QStringList{} << 10;
}

void TestMicrophone::answers() {
    QFETCH(QString, input);
    QFETCH(QString, played);
    QFETCH(QStringList, verdicts);
    QFETCH(int, score);
    if (input == QLatin1String("full")) {
        form->actPianoKeys->trigger();
        form->actKeyboardRangeClick(form->actFullRange);
    } else {
        form->actNoteButtons->trigger();
    }
    beginQuizOn(0);
    const int left = form->Session.state().NotesLeft;
    play(played);
    QTRY_COMPARE(form->Session.state().NotesLeft, left - 1);
    QCOMPARE(fixture->boxes.informations, verdicts);
    QCOMPARE(form->Session.state().Score, score);
}

// A note held for two seconds answers the note shown once; the notes after
// it wait for a note of their own.
void TestMicrophone::heldNoteAnswersOnce_data() {
    QTest::addColumn<int>("timeEntry");
    QTest::newRow("12 seconds a note") << 0;
    // No countdown runs, and the note still answers.
    QTest::newRow("no time limit") << 3;
}

void TestMicrophone::heldNoteAnswersOnce() {
    QFETCH(int, timeEntry);
    form->Menu.miTimeLimit[timeEntry]->trigger();
    form->actNoteButtons->trigger();
    beginQuizOn(0);
    const int left = form->Session.state().NotesLeft;
    QSignalSpy heard(fixture->devices.madeMicrophone(), &MicrophoneService::heard);
    play(QStringLiteral("C4 held"));
    QTRY_COMPARE(heard.count(), 1);
    // What the capture still held when the player ended has arrived.
    QTest::qWait(200);
    QCOMPARE(heard.count(), 1);
    QCOMPARE(form->Session.state().NotesLeft, left - 1);
    QCOMPARE(form->Session.state().Score, 10);
}

// With sound on, the note played after an answer reaches the microphone
// too (the sink it plays into is the one the microphone hears) and answers
// nothing, even when the next note is that same note.
void TestMicrophone::ownToneDoesNotAnswer() {
    form->actNoteButtons->trigger();
    form->actSoundClick();
    QVERIFY(form->actSound->isChecked());
    double loudest = -120;
    const auto levels = connect(fixture->devices.madeMicrophone(), &MicrophoneService::level, this,
                                [&loudest](double decibels) { loudest = std::max(loudest, decibels); });
    beginQuizOn(0);
    form->CheckAnswer(AnswerCode::ForLetter('C' - 'A'));
    QCOMPARE(form->Session.state().Score, 10);
    form->Session.state().NoteIndex = 0;
    const int left = form->Session.state().NotesLeft;
    // The tone reaches the microphone, and the time it may take to ring
    // out passes.
    QTRY_VERIFY_WITH_TIMEOUT(loudest > -30, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(SteadyNowNs() > fixture->devices.madeMicrophone()->ownToneUntilNs(), 5000);
    disconnect(levels);
    QCOMPARE(form->Session.state().NotesLeft, left);
    QCOMPARE(form->Session.state().Score, 10);
    form->actSoundClick();
    QVERIFY(!form->actSound->isChecked());
    // The player's own C answers once the tone is over.
    play(QStringLiteral("C4"));
    QTRY_COMPARE(form->Session.state().NotesLeft, left - 1);
    // Right, and scored for its speed: the countdown ran meanwhile.
    QVERIFY(form->Session.state().Score > 10);
    QVERIFY(fixture->boxes.informations.isEmpty());
}

// The microphone unplugged during a quiz: one line in the status bar, and
// the quiz goes on with the other inputs. The dialog keeps the input
// remembered on show as not connected; plugged in again, it opens by itself
// and answers.
void TestMicrophone::inputGoingAwayIsToldOnce() {
    connect(fixture->devices.madeMicrophone(), &MicrophoneService::status, this, [this](const QString& line) { told << line; });
    form->actNoteButtons->trigger();
    beginQuizOn(0);
    int exitCode = -1;
    server->run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QStringLiteral("module-remap-source")},
                &exitCode);
    QCOMPARE(exitCode, 0);
    QTRY_COMPARE(microphoneLines(), QStringList{QStringLiteral("Microphone is off: the audio input went away")});
    QTRY_COMPARE(form->sbHints->currentMessage(), microphoneLines().value(0));
    form->CheckAnswer(AnswerCode::ForLetter('C' - 'A'));
    QCOMPARE(form->Session.state().Score, 10);
    QTest::qWait(100);
    QCOMPARE(microphoneLines().size(), 1);

    bool checked = false;
    QTimer::singleShot(0, this, [&checked] {
        auto* dialog = qobject_cast<MicrophoneDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto closeAtEnd = qScopeGuard([dialog] { dialog->reject(); });
        QListWidget* list = dialog->inputList();
        QTRY_VERIFY(list->findItems(MicrophoneName, Qt::MatchExactly).isEmpty());
        QCOMPARE(list->currentItem()->text(), MicrophoneName + QStringLiteral(" (not connected)"));
        // The null sink's monitor is no microphone: nothing else is listed.
        QCOMPARE(list->count(), 2);
        QCOMPARE(dialog->systemLine()->text(),
                 QStringLiteral("No audio input is available. Connect a microphone, or turn on the sound system's "
                                "input; it appears here while this window is open."));
        checked = true;
    });
    form->miMicrophoneClick();
    QVERIFY(checked);

    server->run(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                                          QStringLiteral("source_name=mic"),
                                          QStringLiteral("master=") + PulseServer::SinkName + QStringLiteral(".monitor"),
                                          QStringLiteral("source_properties=\"device.description='") + MicrophoneName +
                                              QStringLiteral("'\"")},
                &exitCode);
    QCOMPARE(exitCode, 0);
    form->Session.state().NoteIndex = 0;
    const int left = form->Session.state().NotesLeft;
    // Opened again as soon as it is noticed, and listening once its sound
    // comes.
    QSignalSpy levels(fixture->devices.madeMicrophone(), &MicrophoneService::level);
    QTRY_VERIFY(fixture->devices.madeMicrophone()->inputs().contains(MicrophoneName));
    levels.clear();
    QTRY_VERIFY(!levels.isEmpty());
    play(QStringLiteral("C4"));
    QTRY_COMPARE(form->Session.state().NotesLeft, left - 1);
    // Right, and scored for its speed: the countdown ran meanwhile.
    QVERIFY(form->Session.state().Score > 10);
    QVERIFY(fixture->boxes.informations.isEmpty());
    QCOMPARE(microphoneLines().size(), 1);
}

// Without the audio module, turning the microphone on tells why once each
// time, and the dialog says plainly that no input can be had.
void TestMicrophone::moduleMissingIsTold() {
    ModuleLoader modules(m_folder.path());
    modules.setPath(MicrophoneService::moduleFile(), m_folder.filePath(QStringLiteral("missing.so")));
    MicrophoneService microphone(modules);
    QSignalSpy status(&microphone, &MicrophoneService::status);
    microphone.open(MicrophoneName);
    microphone.open(MicrophoneName);
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("Microphone is off: audio module missing"));
    QVERIFY(!microphone.loaded());
    MicrophoneDialog dialog(microphone, {MicrophoneName, 440, 50}, {}, nullptr);
    QCOMPARE(dialog.systemLine()->text(),
             QStringLiteral("No audio input is available: the audio module is missing. Install Quavelet again to "
                            "answer through a microphone."));
    QCOMPARE(dialog.inputList()->currentItem()->text(), MicrophoneName + QStringLiteral(" (not connected)"));
    QCOMPARE(status.count(), 2);
}

void TestMicrophone::rememberedMicrophoneOpensAfterFirstPaint_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<bool>("listens");
    QTest::newRow("nothing remembered") << QString() << false;
    QTest::newRow("the microphone remembered") << MicrophoneName << true;
    QTest::newRow("a microphone that is not there") << QStringLiteral("USB headset") << false;
}

// The real program under Xvfb: with no microphone remembered it loads
// nothing of the audio module; with one remembered it listens once its
// window is up, and with one that is not there it runs on. Either way it
// closes at once when asked.
void TestMicrophone::rememberedMicrophoneOpensAfterFirstPaint() {
    QFETCH(QString, remembered);
    QFETCH(bool, listens);
    const QString unavailable = ProgramCopies::unavailable();
    QVERIFY2(unavailable.isEmpty(), qPrintable(unavailable));
    XServer x;
    const QString failure = x.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    PulseServer own;
    QVERIFY(own.start({QStringLiteral("module-remap-source source_name=mic master=") + PulseServer::SinkName +
                       QStringLiteral(".monitor source_properties=\"device.description='") + MicrophoneName +
                       QStringLiteral("'\"")})
                .isEmpty());

    const ProgramSandbox sandbox(remembered.isEmpty() ? QByteArray() : "Microphone=" + remembered.toUtf8() + "\n");
    QVERIFY2(sandbox.failure().isEmpty(), qPrintable(sandbox.failure()));
    const QProcessEnvironment variables = sandbox.environment(own.clientEnvironment());
    ProgramCopies copies(x);
    QProcess* copy = copies.start(variables);
    QStringList windows;
    QTRY_VERIFY_WITH_TIMEOUT(!(windows = x.windowsNamed(QStringLiteral("Quavelet"), copy->processId())).isEmpty(),
                             30000);
    // A capture by a client of the server: the virtual microphone's own
    // capture of the sink's monitor belongs to no client ("-").
    const auto capturing = [&own] {
        const QStringList outputs = own.run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                                      QStringLiteral("source-outputs")})
                                        .split(u'\n', Qt::SkipEmptyParts);
        return std::any_of(outputs.begin(), outputs.end(),
                           [](const QString& line) { return line.split(u'\t').value(2) != QStringLiteral("-"); });
    };
    const auto mapped = [copy](const QByteArray& library) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(copy->processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    };
    if (listens) {
        QTRY_VERIFY_WITH_TIMEOUT(capturing(), 15000);
    } else {
        QTest::qWait(1000);
        QVERIFY(!capturing());
    }
    QCOMPARE(mapped("libquavelet_audio"), !remembered.isEmpty());
    QCOMPARE(mapped("libQt6Multimedia"), !remembered.isEmpty());
    QCOMPARE(copy->state(), QProcess::Running);
    // Close has the focus at start-up: Enter presses it.
    x.typeInto(windows.first(), {QStringLiteral("Return")});
    QVERIFY2(copy->waitForFinished(10000), "the program did not end");
    QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy->exitCode(), 0);
}

QTEST_MAIN(TestMicrophone)
#include "tst_microphone.moc"
