#include "quiz/CommandStates.h"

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

QTEST_MAIN(TestCommandStates)
#include "tst_commandstates.moc"
