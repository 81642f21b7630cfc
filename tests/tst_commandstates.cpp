#include "quiz/CommandStates.h"
#include "quiz/MenuStates.h"

#include <QStringList>
#include <QTest>

// Every command's enabled and checked state for the options and the quiz, as
// one table. Each state is written as ten marks in the commands' order,
// grouped as the toolbar groups them:
//   note buttons, piano, guitar | treble, bass, all | single octave, full range | begin, end
// "e" enabled / "x" checked, "-" not.
class TestCommandStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void states_data();
    void states();
    void menuEntries_data();
    void menuEntries();
    void optionsMenuMarks();
};

namespace {
QString Marks(const CommandStates& states, bool checked) {
    QString text;
    for (std::size_t i = 0; i < CommandCount; ++i) {
        if (i == 3 || i == 6 || i == 8)
            text += u' ';
        const bool on = checked ? states[i].checked : states[i].enabled;
        text += on ? (checked ? u'x' : u'e') : u'-';
    }
    return text;
}
} // namespace

void TestCommandStates::states_data() {
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("staffChoice");
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("checked");
    constexpr int Notes = int(TInputType::itNoteButtons);
    constexpr int Piano = int(TInputType::itPianoKeys);
    constexpr int Guitar = int(TInputType::itGuitar);
    constexpr int Treble = int(TStaffChoice::scTreble);
    constexpr int Bass = int(TStaffChoice::scBass);
    constexpr int All = int(TStaffChoice::scAll);
    QTest::newRow("idle, letter buttons: no range shown")
        << Notes << Treble << false << false << "eee eee -- ee" << "x-- x-- -- -x";
    QTest::newRow("idle, letter buttons after the guitar's full range")
        << Notes << All << true << false << "eee eee -- ee" << "x-- --x -- -x";
    QTest::newRow("idle, piano, one octave")
        << Piano << Bass << false << false << "eee eee ee ee" << "-x- -x- x- -x";
    QTest::newRow("idle, piano, full range")
        << Piano << All << true << false << "eee eee ee ee" << "-x- --x -x -x";
    QTest::newRow("idle, guitar: staff choices and ranges locked")
        << Guitar << Treble << true << false << "eee --- -- ee" << "--x x-- -x -x";
    QTest::newRow("quiz, letter buttons: the piano still open, the guitar not")
        << Notes << Treble << false << true << "ee- --- -- ee" << "x-- x-- -- x-";
    QTest::newRow("quiz, piano, one octave")
        << Piano << Bass << false << true << "ee- --- ee ee" << "-x- -x- x- x-";
    QTest::newRow("quiz, piano, full range")
        << Piano << All << true << true << "ee- --- ee ee" << "-x- --x -x x-";
    QTest::newRow("quiz, guitar: only the guitar itself enabled")
        << Guitar << Treble << true << true << "--e --- -- ee" << "--x x-- -x x-";
}

void TestCommandStates::states() {
    QFETCH(int, inputType);
    QFETCH(int, staffChoice);
    QFETCH(bool, fullRange);
    QFETCH(bool, running);
    QFETCH(QString, enabled);
    QFETCH(QString, checked);
    const CommandStates states =
        CommandStatesFor({TInputType(inputType), TStaffChoice(staffChoice), fullRange, running});
    QCOMPARE(Marks(states, false), enabled);
    QCOMPARE(Marks(states, true), checked);
}

// The Options menu's other entries, one table: the groups of radio entries
// (time per note, zoom, note naming, language) then the three check entries
// (show note names, sound, practise weak notes), each as its marks in menu
// order. "e" enabled / "x" checked, "-" not.
namespace {
template <typename States>
QString Group(const States& states, bool checked) {
    QString text;
    for (const CommandState& state : states)
        text += (checked ? state.checked : state.enabled) ? (checked ? u'x' : u'e') : u'-';
    return text;
}

QString EntryMarks(const MenuStates& states, bool checked) {
    const std::array<CommandState, 3> checks = {states.showNoteNames, states.sound, states.practiseWeakNotes};
    return QStringList{Group(states.timeLimits, checked), Group(states.zooms, checked), Group(states.namings, checked),
                       Group(states.languages, checked), Group(checks, checked)}
        .join(u' ');
}
} // namespace

void TestCommandStates::menuEntries_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("zoomsThatFit");
    QTest::addColumn<int>("naming");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("on"); // names shown, sound and weak-note practice
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("checked");
    QTest::newRow("at start: 12 seconds, 1x, English, the desktop's language")
        << false << SecondsPerNote << 1 << 4 << int(NoteNaming::English) << 0 << false
        << "eeee eeee eee eeeeee eee" << "x--- x--- x-- x----- ---";
    QTest::newRow("a small screen offers only the zooms that fit")
        << false << 30 << 2 << 2 << int(NoteNaming::German) << 1 << true
        << "eeee ee-- eee eeeeee eee" << "--x- -x-- -x- -x---- xxx";
    QTest::newRow("a quiz fixes time, zoom, naming and language, not the three checks")
        << true << NoTimeLimit << 3 << 4 << int(NoteNaming::FixedDo) << 5 << true
        << "---- ---- --- ------ eee" << "---x --x- --x -----x xxx";
}

void TestCommandStates::menuEntries() {
    QFETCH(bool, running);
    QFETCH(int, timeLimit);
    QFETCH(int, zoom);
    QFETCH(int, zoomsThatFit);
    QFETCH(int, naming);
    QFETCH(int, language);
    QFETCH(bool, on);
    QFETCH(QString, enabled);
    QFETCH(QString, checked);
    MenuInputs inputs;
    inputs.commands.quizRunning = running;
    inputs.timeLimit = timeLimit;
    inputs.zoom = zoom;
    for (int i = 0; i < MenuZoomCount; ++i)
        inputs.zoomFits[std::size_t(i)] = i < zoomsThatFit;
    inputs.naming = NoteNaming(naming);
    inputs.languageCount = 6;
    inputs.chosenLanguage = std::size_t(language);
    inputs.showNoteNames = inputs.soundOn = inputs.practiseWeakNotes = on;
    const MenuStates states = MenuStatesFor(inputs);
    QCOMPARE(EntryMarks(states, false), enabled);
    QCOMPARE(EntryMarks(states, true), checked);
    // The commands are those CommandStatesFor decides.
    QCOMPARE(states.commands, CommandStatesFor(inputs.commands));
}

// The Options menu's own marks of the staff and range entries, set as it
// opens: the full range's mark clears the single octave's, but no full
// range leaves the single octave's mark as the player's last click left it.
void TestCommandStates::optionsMenuMarks() {
    MenuInputs inputs;
    inputs.commands = {TInputType::itPianoKeys, TStaffChoice::scBass, true, false};
    MenuStates states = MenuStatesFor(inputs);
    QCOMPARE(states.staffMarks, (std::array<bool, 3>{false, true, false}));
    QVERIFY(states.fullRangeMark);
    QCOMPARE(states.singleOctaveMark, std::optional<bool>(false));
    inputs.commands.fullRange = false;
    inputs.commands.staffChoice = TStaffChoice::scAll;
    states = MenuStatesFor(inputs);
    QCOMPARE(states.staffMarks, (std::array<bool, 3>{false, false, true}));
    QVERIFY(!states.fullRangeMark);
    QCOMPARE(states.singleOctaveMark, std::nullopt);
}

QTEST_MAIN(TestCommandStates)
#include "tst_commandstates.moc"
