#include "JackSupport.h"
#include "window/Main.h"
#include "TestSupport.h"
#include "instruments/PianoKeyboard.h"
#include "midi/MidiKeyboard.h"
#include "settings/SettingsStore.h"
#include "window/MidiKeyboardDialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Answers played on a MIDI keyboard, through the real path: a private JACK
// server, a JACK client of the test playing MIDI into the program's input,
// the MIDI module reading it with RtMidi, and the window judging it. The
// sequencer is kept out of reach (an empty ALSA configuration), so the
// module takes the JACK server, as it does on a machine without one.
class TestMidi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void answers_data();
    void answers();
    void answersUnderEachTimeLimit_data();
    void answersUnderEachTimeLimit();
    void keysDuringAVerdictBox_data();
    void keysDuringAVerdictBox();
    void tenThousandMessagesASecond();
    void randomBytesAndUnendedSystemExclusive();
    void heldKeysAreMarked_data();
    void heldKeysAreMarked();
    void dialogListsInputsAndNamesKeys();
    void dialogZoomsWithTheWindow();
    void chosenInputOpensAgainAfterTheFirstPaint();
    void keyboardUnpluggedAndBack();
    void serverKilledDuringAQuiz();
    void noMidiSystem();

private:
    // A new window whose MIDI input is the sender's, open and in step.
    void connectWindow();
    // Returns once everything sent before has reached the window: a key let
    // go that nothing else plays goes last.
    void sync();
    // Returns once the sender's output reaches the window's input.
    void waitForConnection();
    void useInput(const QString& input);
    // Starts a quiz whose current note is entry `entry` of the note table.
    void beginQuizOn(int entry);
    void play(const QList<QByteArray>& messages) { m_sender->send(messages); }
    QString at(int x, int y) const { return rgbAt(form->pbxInstrument->image(), x, y); }
    void rememberInput(const QString& input);
    QString rememberedInput() const;
    // A new window with the test's settings and the MIDI module built with it.
    void newWindow();

    QTemporaryDir m_folder;
    JackServer m_server;
    std::unique_ptr<MidiSender> m_sender;
    std::unique_ptr<WindowFixture> fixture;
    RecordingMessageBoxes* boxes = nullptr;
    TFormQuavelet* form = nullptr;
    int m_syncs = 0;
};

namespace {

QByteArray Hex(const char* text) { return QByteArray::fromHex(text); }
// The note-off that sync() waits for: note 127 on channel 16.
const QByteArray SyncMessage = Hex("8f7f00");
constexpr int SyncNote = 127;
const QString WrongOctave = QStringLiteral("You picked the right note but in the wrong octave");

} // namespace

void TestMidi::initTestCase() {
    QVERIFY(m_folder.isValid());
    // No sequencer can be opened, whatever the machine has.
    const QString noAlsa = m_folder.filePath(QStringLiteral("no-alsa.conf"));
    QFile empty(noAlsa);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    qputenv("ALSA_CONFIG_PATH", noAlsa.toUtf8());
    qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toUtf8());
}

void TestMidi::init() {
    QString whyNot;
    if (!m_server.running())
        QVERIFY2(m_server.start(&whyNot), qPrintable(whyNot));
    m_sender = std::make_unique<MidiSender>();
    QVERIFY2(m_sender->open(&whyNot), qPrintable(whyNot));
    rememberInput(QString());
}

void TestMidi::cleanup() {
    fixture.reset();
    form = nullptr;
    m_sender.reset();
}

void TestMidi::cleanupTestCase() { m_server.stop(); }

void TestMidi::rememberInput(const QString& input) {
    std::optional<SettingsKey> program = SettingsStore().openProgramKey();
    QVERIFY(program);
    QVERIFY(program->writeString(SettingsValue::MidiInput, input));
}

QString TestMidi::rememberedInput() const {
    const std::optional<SettingsKey> program = SettingsStore().openProgramKey();
    return program ? program->readString(SettingsValue::MidiInput).value_or(QString()) : QString();
}

void TestMidi::newWindow() {
    fixture = std::make_unique<WindowFixture>();
    boxes = &fixture->boxes;
    form = fixture->form.get();
    // The window's settings are the test's, and its MIDI module the one built
    // with it.
    fixture->settings.Registry.emplace();
    LoadSettings(fixture->settings);
    fixture->modules.setPath(MidiKeyboard::moduleFile(), QStringLiteral(QUAVELET_MIDI_MODULE_FILE));
}

void TestMidi::connectWindow() {
    newWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    MidiKeyboard& midi = fixture->devices.midi();
    connect(&midi, &MidiKeyboard::noteReleased, this, [this](int note) {
        if (note == SyncNote)
            ++m_syncs;
    });
    QVERIFY2(midi.open(), qPrintable(midi.unavailableReason()));
    QCOMPARE(midi.systemName(), QStringLiteral("JACK"));
    QVERIFY(midi.inputs().contains(m_sender->portName()));
    QVERIFY(midi.choose(m_sender->portName()));
    QVERIFY(midi.connected());
    waitForConnection();
}

void TestMidi::waitForConnection() {
    // The server joins the two ports within a few periods of the request;
    // what is played before that reaches nobody.
    const int before = m_syncs;
    for (int attempt = 0; attempt < 100 && m_syncs == before; ++attempt) {
        play({SyncMessage});
        QTest::qWait(20);
    }
    QVERIFY(m_syncs > before);
    QTRY_VERIFY(m_sender->idle());
    sync();
}

void TestMidi::sync() {
    const int before = m_syncs;
    play({SyncMessage});
    QTRY_VERIFY(m_syncs > before);
}

void TestMidi::useInput(const QString& input) {
    if (input == QLatin1String("letters"))
        return;
    if (input == QLatin1String("guitar")) {
        form->actGuitar->trigger();
        return;
    }
    form->actPianoKeys->trigger();
    form->actKeyboardRangeClick(input == QLatin1String("full") ? form->actFullRange : form->actSingleOctave);
}

void TestMidi::beginQuizOn(int entry) {
    form->SetLevel(12);
    form->actBeginClick();
    QVERIFY(form->Session.running());
    form->Session.state().NoteIndex = entry;
}

void TestMidi::answers_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<QByteArray>>("messages"); // one JACK period, one event each
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("answered");
    const QStringList none;
    // Staff entries: 0 middle C (treble), 8 G4; guitar entry 0 is E5 (MIDI 76).
    QTest::newRow("right note, full range") << "full" << 0 << QList{Hex("903c64")} << none << 10 << true;
    QTest::newRow("right note, guitar") << "guitar" << 0 << QList{Hex("904c64")} << none << 10 << true;
    QTest::newRow("wrong letter") << "full" << 0 << QList{Hex("903e64")}
                                  << QStringList{"You picked D, but the note was really C"} << 0 << true;
    QTest::newRow("wrong octave") << "full" << 0 << QList{Hex("904864")} << QStringList{WrongOctave} << 0 << true;
    QTest::newRow("wrong octave on the guitar") << "guitar" << 0 << QList{Hex("904064")} << QStringList{WrongOctave}
                                                << 0 << true;
    QTest::newRow("another octave, letter buttons") << "letters" << 0 << QList{Hex("904864")} << none << 10 << true;
    QTest::newRow("another octave, single octave") << "single" << 0 << QList{Hex("903064")} << none << 10 << true;
    QTest::newRow("out of range, right letter") << "full" << 0 << QList{Hex("902464")} << QStringList{WrongOctave}
                                                << 0 << true;
    QTest::newRow("out of range, wrong letter") << "full" << 0 << QList{Hex("907764")}
                                                << QStringList{"You picked B, but the note was really C"} << 0 << true;
    QTest::newRow("out of range, single octave") << "single" << 0 << QList{Hex("906c64")} << none << 10 << true;
    QTest::newRow("black key") << "full" << 8 << QList{Hex("903664")}
                               << QStringList{"You picked F#, but the note was really G"} << 0 << true;
    QTest::newRow("black key, letter buttons") << "letters" << 8 << QList{Hex("904e64")}
                                               << QStringList{"You picked F#, but the note was really G"} << 0 << true;
    QTest::newRow("velocity 0 answers nothing") << "full" << 0 << QList{Hex("903c00")} << none << 0 << false;
    QTest::newRow("note-offs, controllers, clock, sensing, system exclusive")
        << "full" << 0
        << QList{Hex("803c40"), Hex("b00764"), Hex("f8"), Hex("fe"), Hex("f07e7f0901f7"), Hex("e00040"),
                 Hex("d040"), Hex("c005"), Hex("fa"), Hex("f23c00")}
        << none << 0 << false;
    QTest::newRow("a chord answers once") << "full" << 0 << QList{Hex("903c64"), Hex("904064"), Hex("904364")} << none
                                          << 10 << true;
    QTest::newRow("a wrong chord answers once") << "full" << 0 << QList{Hex("903e64"), Hex("904164"), Hex("904564")}
                                                << QStringList{"You picked D, but the note was really C"} << 0 << true;
    QTest::newRow("running status in one message") << "full" << 0 << QList{Hex("903000" "3c64")} << none << 10 << true;
    QTest::newRow("running status across messages") << "full" << 0 << QList{Hex("903000"), Hex("3c64")} << none << 10
                                                    << true;
    QTest::newRow("running status after clock") << "full" << 0 << QList{Hex("903000"), Hex("f8"), Hex("3c64")} << none
                                                << 10 << true;
}

void TestMidi::answers() {
    QFETCH(QString, input);
    QFETCH(int, entry);
    QFETCH(QList<QByteArray>, messages);
    QFETCH(QStringList, verdicts);
    QFETCH(int, score);
    QFETCH(bool, answered);
    connectWindow();
    useInput(input);
    beginQuizOn(entry);
    play(messages);
    sync();
    QCOMPARE(boxes->informations, verdicts);
    QCOMPARE(form->Session.state().Score, score);
    QCOMPARE(form->Session.state().NotesLeft, answered ? 18 : 19);
    QVERIFY(form->Session.running());
}

void TestMidi::answersUnderEachTimeLimit_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("score");
    QTest::newRow("20 seconds, 15 left") << 20 << 5 << 10;
    QTest::newRow("20 seconds, 6 left") << 20 << 14 << 6;
    QTest::newRow("30 seconds, 3 left") << 30 << 27 << 3;
    QTest::newRow("no time limit, a minute on") << NoTimeLimit << 60 << 10;
}

// A key answers by the time per note chosen: the smaller of the seconds
// left and 10, and 10 without a time limit, however long the note was shown.
void TestMidi::answersUnderEachTimeLimit() {
    QFETCH(int, limit);
    QFETCH(int, ticks);
    QFETCH(int, score);
    connectWindow();
    form->SetTimeLimit(limit);
    useInput(QStringLiteral("full"));
    beginQuizOn(0);
    QCOMPARE(form->tmrCount->isEnabled(), limit != NoTimeLimit);
    // The test counts the seconds down itself.
    form->tmrCount->setEnabled(false);
    for (int tick = 0; tick < ticks; ++tick)
        form->tmrCountTimer();
    QCOMPARE(form->Session.state().NotesLeft, 19);
    play({Hex("903c64")});
    sync();
    QVERIFY(boxes->informations.isEmpty());
    QCOMPARE(form->Session.state().NotesLeft, 18);
    QCOMPARE(form->Session.state().Score, score);
}

void TestMidi::keysDuringAVerdictBox_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("12 seconds") << SecondsPerNote;
    QTest::newRow("no time limit") << NoTimeLimit;
}

// Keys played while a verdict box is open answer nothing, then or later,
// with or without a countdown; the next key pressed after the box closed
// answers the next note.
void TestMidi::keysDuringAVerdictBox() {
    QFETCH(int, limit);
    connectWindow();
    form->SetTimeLimit(limit);
    useInput(QStringLiteral("full"));
    beginQuizOn(0);
    int played = 0;
    boxes->whileInformationOpen = [&] {
        ++played;
        play({Hex("903c64"), Hex("803c40")});
        QTest::qWait(100);
        play({Hex("903e64"), Hex("904064")});
        sync();
    };
    play({Hex("904864")}); // C5: the wrong octave
    sync();
    QCOMPARE(played, 1);
    QCOMPARE(boxes->informations, QStringList{WrongOctave});
    QCOMPARE(form->Session.state().NotesLeft, 18);
    boxes->whileInformationOpen = nullptr;
    sync();
    QCOMPARE(boxes->informations.size(), 1);
    QCOMPARE(form->Session.state().NotesLeft, 18);
    // Past the chord window of the key that answered.
    QTest::qWait(100);
    form->Session.state().NoteIndex = 0;
    play({Hex("903c64")});
    sync();
    QCOMPARE(form->Session.state().NotesLeft, 17);
    QCOMPARE(form->Session.state().Score, 10);
}

// Two seconds of 10,000 messages a second, most of them clock, sensing,
// controllers and keys let go, with a black key pressed every tenth of a
// second: each of those answers once, none is lost, and the quiz answers a
// key pressed right after the burst.
void TestMidi::tenThousandMessagesASecond() {
    connectWindow();
    useInput(QStringLiteral("full"));
    beginQuizOn(0);
    const QList<QByteArray> filler = {Hex("f8"), Hex("fe"), Hex("b00740"), Hex("803c40"), Hex("e00040"),
                                      Hex("a03c20"), Hex("f8"), Hex("d010")};
    // A key every quarter of a second: a key that arrives before the
    // window has shown the next note answers nothing, and a busy machine
    // may hold the window back for a tenth of a second.
    constexpr int KeyEvery = 2500;
    constexpr int Messages = KeyEvery * NotesPerQuiz;
    constexpr std::int64_t SpacingNs = 100'000;
    const std::int64_t start = SteadyNowNs() + 50'000'000;
    int keys = 0;
    for (int i = 0; i < Messages; ++i) {
        // C#4 among the others, 19 times: the quiz's twentieth note is left
        // for the key after the burst.
        const bool key = i % KeyEvery == KeyEvery / 2 && keys < NotesPerQuiz - 1;
        keys += key ? 1 : 0;
        m_sender->send({key ? Hex("903d64") : filler[i % filler.size()]}, start + i * SpacingNs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_sender->idle(), 20000);
    sync();
    QCOMPARE(boxes->informations.size(), NotesPerQuiz - 1);
    for (const QString& verdict : std::as_const(boxes->informations))
        QVERIFY2(verdict.startsWith(QStringLiteral("You picked C#, but the note was really ")), qPrintable(verdict));
    QCOMPARE(form->Session.state().NotesLeft, 0);
    QVERIFY(form->Session.running());
    form->Session.state().NoteIndex = 0;
    play({Hex("903c64")});
    QTRY_VERIFY(!form->Session.running());
    QCOMPARE(form->Session.state().Score, 10);
}

// Random bytes (without a note-on status byte, which would press a key)
// and system exclusive blocks that never end answer nothing and break
// nothing: the quiz goes on, and the next key pressed answers.
void TestMidi::randomBytesAndUnendedSystemExclusive() {
    connectWindow();
    useInput(QStringLiteral("full"));
    beginQuizOn(0);
    QRandomGenerator random(2212);
    QList<QByteArray> messages;
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes(static_cast<qsizetype>(random.bounded(1, 13)), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random.bounded(256));
            if ((static_cast<unsigned char>(byte) & 0xF0) == 0x90)
                byte = static_cast<char>(0xF8);
        }
        if (i % 10 == 0)
            bytes = Hex("f07e") + bytes.left(3).replace('\xf7', '\x01');
        messages.append(bytes);
    }
    // RtMidi gathers a system exclusive block that did not end until a
    // message ends with its end byte; this one closes any still open.
    messages.append(Hex("f7"));
    play(messages);
    QTRY_VERIFY(m_sender->idle());
    sync();
    QVERIFY(boxes->informations.isEmpty());
    QCOMPARE(form->Session.state().NotesLeft, 19);
    play({Hex("903c64")});
    sync();
    QCOMPARE(form->Session.state().NotesLeft, 18);
    QCOMPARE(form->Session.state().Score, 10);
}

void TestMidi::heldKeysAreMarked_data() {
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<QPoint>("marker"); // top-left of the red square; (-1, -1) for none
    QTest::addColumn<QString>("inside"); // the colour of the square's centre
    const QString white = QStringLiteral("255,255,255");
    QTest::newRow("single octave, middle C") << false << 60 << QPoint(38, 54) << white;
    QTest::newRow("single octave, B3 on the grey key") << false << 59 << QPoint(17, 54) << "224,224,224";
    QTest::newRow("single octave, C2 on middle C") << false << 36 << QPoint(38, 54) << white;
    QTest::newRow("single octave, black key") << false << 61 << QPoint(-1, -1) << QString();
    QTest::newRow("full range, tinted middle C") << true << 60 << QPoint(10, 56) << "224,255,255";
    QTest::newRow("full range, A5") << true << 81 << QPoint(214, 56) << white;
    QTest::newRow("full range, C3 not on the keys") << true << 48 << QPoint(-1, -1) << QString();
}

// The key held is marked with the pointer's marker and erased when let go,
// in both ranges, also while no quiz runs.
void TestMidi::heldKeysAreMarked() {
    QFETCH(bool, fullRange);
    QFETCH(int, pitch);
    QFETCH(QPoint, marker);
    QFETCH(QString, inside);
    connectWindow();
    useInput(fullRange ? QStringLiteral("full") : QStringLiteral("single"));
    const QImage plain = form->pbxInstrument->image();
    play({QByteArray::fromHex("90") + char(pitch) + char(100)});
    sync();
    if (marker.x() < 0) {
        QCOMPARE(form->pbxInstrument->image(), plain);
    } else {
        const int size = fullRange ? 8 : 10;
        const int inset = fullRange ? 2 : 3;
        QCOMPARE(at(marker.x(), marker.y()), QStringLiteral("255,0,0"));
        QCOMPARE(at(marker.x() + size - 1, marker.y() + size - 1), QStringLiteral("255,0,0"));
        QCOMPARE(at(marker.x() + inset, marker.y() + inset), inside);
        QCOMPARE(at(marker.x(), marker.y() - 1), inside);
        // Exactly the pointer's marker on that key.
        QImage expected = plain;
        Canvas canvas(expected);
        const int key = PianoKeyForPitch(KeyboardLayouts[form->FLayout], fullRange, pitch);
        ShowPianoSelection(canvas, KeyboardLayouts[form->FLayout], key, true);
        QCOMPARE(form->pbxInstrument->image(), expected);
    }
    play({QByteArray::fromHex("80") + char(pitch) + char(64)});
    sync();
    QCOMPARE(form->pbxInstrument->image(), plain);
}

// The dialog lists the inputs and "None", marks the one open, names each
// key received, and shows an input that appears while it is open.
void TestMidi::dialogListsInputsAndNamesKeys() {
    connectWindow();
    MidiKeyboard& midi = *fixture->devices.madeMidi();
    MidiKeyboardDialog dialog(midi, {}, form);
    QSignalSpy chosen(&dialog, &MidiKeyboardDialog::inputChosen);
    QCOMPARE(dialog.systemLine()->text(), QStringLiteral("MIDI inputs of the JACK server:"));
    QListWidget* list = dialog.inputList();
    QCOMPARE(list->item(0)->text(), QStringLiteral("None"));
    QVERIFY(!list->findItems(m_sender->portName(), Qt::MatchExactly).isEmpty());
    QCOMPARE(list->currentItem()->text(), m_sender->portName());
    QCOMPARE(dialog.receivedLine()->text(), QStringLiteral("Play a key to try the connection"));
    play({Hex("903664")});
    QTRY_COMPARE(dialog.receivedLine()->text(), QStringLiteral("F#3 received"));
    play({Hex("903c64")});
    QTRY_COMPARE(dialog.receivedLine()->text(), QStringLiteral("C4 received"));

    MidiSender second;
    QString whyNot;
    QVERIFY2(second.open(&whyNot), qPrintable(whyNot));
    QTRY_VERIFY(!list->findItems(second.portName(), Qt::MatchExactly).isEmpty());
    list->setCurrentRow(0);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QString());
    QVERIFY(!midi.connected());
    second.close();
    QTRY_VERIFY(list->findItems(second.portName(), Qt::MatchExactly).isEmpty());
}

// The dialog opened at zoom 2 is twice the size of the one at zoom 1:
// width, font, margins, spacing and the buttons' pictures.
void TestMidi::dialogZoomsWithTheWindow() {
    connectWindow();
    MidiKeyboard& midi = *fixture->devices.madeMidi();
    struct Look {
        int width;
        int fontSize;
        QMargins margins;
        int spacing;
        QSize buttonPicture;
    };
    auto look = [&] {
        MidiKeyboardDialog dialog(midi, {}, form);
        dialog.show();
        return Look{dialog.width(), QFontInfo(dialog.inputList()->font()).pixelSize(),
                    dialog.layout()->contentsMargins(), dialog.layout()->spacing(),
                    dialog.findChild<QPushButton*>()->iconSize()};
    };
    const Look normal = look();
    QCOMPARE(normal.width, 300);
    QVERIFY(normal.spacing > 0);
    QVERIFY(form->SetZoom(2));
    const Look zoomed = look();
    QCOMPARE(zoomed.width, normal.width * 2);
    QCOMPARE(zoomed.fontSize, normal.fontSize * 2);
    QCOMPARE(zoomed.margins, normal.margins * 2);
    QCOMPARE(zoomed.spacing, normal.spacing * 2);
    QCOMPARE(zoomed.buttonPicture, normal.buttonPicture * 2);
}

// The input chosen in the dialog is remembered; the next window opens it
// again once it has painted its first frame, and not before.
void TestMidi::chosenInputOpensAgainAfterTheFirstPaint() {
    connectWindow();
    const QString input = m_sender->portName();
    QTimer::singleShot(0, this, [input] {
        auto* dialog = qobject_cast<MidiKeyboardDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->inputList()->setCurrentRow(0);
        dialog->inputList()->setCurrentItem(dialog->inputList()->findItems(input, Qt::MatchExactly).value(0));
        dialog->reject();
    });
    form->miMidiKeyboardClick();
    QCOMPARE(rememberedInput(), input);

    newWindow();
    form->show();
    QVERIFY(!fixture->devices.madeMidi());
    QTRY_VERIFY(fixture->devices.madeMidi() && fixture->devices.madeMidi()->connected());
    QCOMPARE(fixture->devices.madeMidi()->chosen(), input);
    connect(fixture->devices.madeMidi(), &MidiKeyboard::noteReleased, this, [this](int note) {
        if (note == SyncNote)
            ++m_syncs;
    });
    waitForConnection();
    // The letter buttons: C5 for middle C is right.
    beginQuizOn(0);
    play({Hex("904864")});
    QTRY_COMPARE(form->Session.state().Score, 10);
    QVERIFY(fixture->boxes.informations.isEmpty());
}

// A keyboard unplugged in a quiz is told in the status bar and the quiz goes
// on; plugged in again, it is opened again by itself and answers.
void TestMidi::keyboardUnpluggedAndBack() {
    connectWindow();
    useInput(QStringLiteral("full"));
    beginQuizOn(0);
    const QString input = m_sender->portName();
    m_sender->close();
    QTRY_COMPARE(form->sbHints->currentMessage(), QStringLiteral("MIDI keyboard lost: ") + input);
    QVERIFY(!fixture->devices.madeMidi()->connected());
    QVERIFY(form->Session.running());
    QString whyNot;
    QVERIFY2(m_sender->open(&whyNot), qPrintable(whyNot));
    QCOMPARE(m_sender->portName(), input);
    QTRY_COMPARE(form->sbHints->currentMessage(), QStringLiteral("MIDI keyboard connected: ") + input);
    QVERIFY(fixture->devices.madeMidi()->connected());
    waitForConnection();
    play({Hex("903c64")});
    sync();
    QCOMPARE(form->Session.state().NotesLeft, 18);
    QCOMPARE(form->Session.state().Score, 10);
}

// The server ending in a quiz is told once in the status bar; the quiz goes
// on with the letter buttons.
void TestMidi::serverKilledDuringAQuiz() {
    connectWindow();
    QSignalSpy told(fixture->devices.madeMidi(), &MidiKeyboard::status);
    beginQuizOn(0);
    const QString input = m_sender->portName();
    m_server.kill();
    QTRY_VERIFY(!fixture->devices.madeMidi()->connected());
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("MIDI keyboard lost: ") + input);
    QVERIFY(form->Session.running());
    form->tbNoteClick(form->tbNote[2]); // C
    QCOMPARE(form->Session.state().NotesLeft, 18);
    QCOMPARE(form->Session.state().Score, 10);
    // Several looks at the inputs later, still one line.
    QTest::qWait(1200);
    QCOMPARE(told.count(), 1);
}

// With neither a sequencer nor a JACK server, the window starts as usual,
// says once that there is no MIDI system, and the dialog says what to do;
// it finds a server started while it is open.
void TestMidi::noMidiSystem() {
    rememberInput(QStringLiteral("quavelet-keys:out"));
    qputenv("JACK_DEFAULT_SERVER", "quavelet-no-server");
    newWindow();
    form->show();
    QTRY_COMPARE(form->sbHints->currentMessage(), QStringLiteral("No MIDI system: see Options, MIDI Keyboard"));
    MidiKeyboard& midi = *fixture->devices.madeMidi();
    QVERIFY(!midi.isOpen());
    MidiKeyboardDialog dialog(midi, {}, form);
    QVERIFY2(dialog.systemLine()->text().startsWith(
                 QStringLiteral("No MIDI system is available: neither the ALSA sequencer nor a JACK server can be "
                                "reached.")),
             qPrintable(dialog.systemLine()->text()));
    QCOMPARE(dialog.inputList()->currentItem()->text(), QStringLiteral("quavelet-keys:out (not connected)"));
    beginQuizOn(0);
    form->tbNoteClick(form->tbNote[2]);
    QCOMPARE(form->Session.state().NotesLeft, 18);

    qputenv("JACK_DEFAULT_SERVER", JackServer::serverName().toUtf8());
    dialog.lookAgain();
    QCOMPARE(dialog.systemLine()->text(), QStringLiteral("MIDI inputs of the JACK server:"));
    QTRY_VERIFY(midi.connected());
    QTRY_COMPARE(dialog.inputList()->currentItem()->text(), m_sender->portName());
}

QTEST_MAIN(TestMidi)
#include "tst_midi.moc"
