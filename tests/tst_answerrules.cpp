/*
 * Table-driven tests of how a played note becomes an answer and when it counts at all.
 * answerForEachInput passes AnswerForPlayedNote a note, an input type and a range flag, then
 * compares a readable description of the result. gates builds an AnswerGate with a chord window,
 * may have it judge an earlier E4 and mark it answered, then judges middle C in a named state.
 * Describe and StateNamed convert between the rows' readable strings and the types the rules use.
 */
#include "quiz/AnswerRules.h"
#include "quiz/NoteTable.h"

#include <QTest>

// When a note played on a MIDI keyboard or into a microphone answers the note
// shown, and with what, for every input: the rules alone, no window, no
// device. Notes are MIDI note numbers as sounded; times are milliseconds of
// the steady clock, handed to the rules in nanoseconds.
class TestAnswerRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answerForEachInput_data();
    void answerForEachInput();
    void gates_data();
    void gates();
};

namespace {

// Nanoseconds in one millisecond; rows hold milliseconds and are multiplied by this before they
// reach the gate.
constexpr qint64 Ms = 1'000'000;

// "letter C", "step 12", "pitch 61" or "nothing": what the quiz is handed.
QString Describe(const std::optional<Answer>& answer) {
    // Each kind of code is turned back into an offset from the start of its range: a letter code
    // two past FirstLetter prints as "letter C", a step code 12 past FirstStep as "step 12".
    if (!answer)
        return QStringLiteral("nothing");
    const int code = answer->code();
    if (answer->isLetter())
        return QStringLiteral("letter ") + QChar(u'A' + (code - AnswerCode::FirstLetter));
    if (answer->isStep())
        return QStringLiteral("step %1").arg(code - AnswerCode::FirstStep);
    // Any code that is neither a letter nor a step is printed as a pitch.
    return QStringLiteral("pitch %1").arg(code - AnswerCode::FirstPitch);
}

AnswerState StateNamed(const QString& name, TInputType input, bool fullRange) {
    // Starts from the waiting state; each other name changes exactly one flag away from it.
    AnswerState state{true, true, false, input, fullRange};
    if (name == QLatin1String("no quiz"))
        state.quizRunning = false;
    else if (name == QLatin1String("box open"))
        state.awaitingAnswer = false;
    else if (name == QLatin1String("modal window"))
        state.modalOpen = true;
    else if (name != QLatin1String("waiting"))
        qFatal("no state named %s", qPrintable(name));
    return state;
}

} // namespace

void TestAnswerRules::answerForEachInput_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("answer");
    // Stored in the table as ints and cast back to TInputType in answerForEachInput.
    constexpr int Letters = int(TInputType::itNoteButtons);
    constexpr int Piano = int(TInputType::itPianoKeys);
    constexpr int Guitar = int(TInputType::itGuitar);
    // Steps: E2 (MIDI 40) is 0, middle C (60) 12, E5 (76) 21, B5 (83) 25.
    QTest::newRow("letter buttons: middle C is the letter C") << Letters << false << 60 << "letter C";
    QTest::newRow("letter buttons: any octave is the letter") << Letters << false << 84 << "letter C";
    QTest::newRow("letter buttons after the full range: still the letter") << Letters << true << 72 << "letter C";
    // Letter buttons answer by pitch class whatever the octave: 26 is 2 above a C, so D, and 84 is
    // a C.
    QTest::newRow("letter buttons: far below the table, still the letter") << Letters << false << 26 << "letter D";
    // 78 is 6 above a C, a black key, which has no letter and comes back as its pitch.
    QTest::newRow("letter buttons: a black key is its pitch") << Letters << false << 78 << "pitch 78";
    QTest::newRow("single octave: C3 is the letter C") << Piano << false << 48 << "letter C";
    QTest::newRow("single octave: B3 is the letter B") << Piano << false << 59 << "letter B";
    QTest::newRow("single octave: a black key is its pitch") << Piano << false << 61 << "pitch 61";
    // With the full range on, the piano answers with the step number, E2 at 0 up to B5 at 25;
    // notes outside that span and black keys fall back to their pitch.
    QTest::newRow("full range: middle C is its Step") << Piano << true << 60 << "step 12";
    QTest::newRow("full range: E2, the lowest Step") << Piano << true << 40 << "step 0";
    QTest::newRow("full range: B5, the highest Step") << Piano << true << 83 << "step 25";
    QTest::newRow("full range: D2 below the Steps is its pitch") << Piano << true << 38 << "pitch 38";
    QTest::newRow("full range: C6 above the Steps is its pitch") << Piano << true << 84 << "pitch 84";
    QTest::newRow("full range: a black key is its pitch") << Piano << true << 54 << "pitch 54";
    QTest::newRow("guitar: E5 is its Step, as sounded") << Guitar << true << 76 << "step 21";
    QTest::newRow("guitar: the low E string is its Step") << Guitar << true << 40 << "step 0";
    QTest::newRow("guitar: C1 is its pitch") << Guitar << true << 24 << "pitch 24";
    // Both ends of the MIDI note range are checked to give no answer.
    QTest::newRow("no pitch below 0") << Piano << true << -1 << "nothing";
    QTest::newRow("no pitch above 127") << Letters << false << 128 << "nothing";
}

void TestAnswerRules::answerForEachInput() {
    QFETCH(int, input);
    QFETCH(bool, fullRange);
    QFETCH(int, note);
    QFETCH(QString, answer);
    QCOMPARE(Describe(AnswerForPlayedNote(note, TInputType(input), fullRange)), answer);
}

void TestAnswerRules::gates_data() {
    QTest::addColumn<qint64>("chordWindowNs");
    // An earlier note at earlierMs (-1 for none), judged in its state and,
    // when it answered, handled at handledMs.
    QTest::addColumn<int>("earlierMs");
    QTest::addColumn<QString>("earlierState");
    QTest::addColumn<int>("handledMs");
    // The note judged: middle C arriving at arrivalMs in its state, on the
    // input named.
    QTest::addColumn<int>("arrivalMs");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("answer");
    // MIDI rows use the gate's chord window; microphone rows use 0, which suppresses no chord.
    const qint64 midi = AnswerGate::MidiChordWindowNs;
    const qint64 microphone = 0;
    const QString waiting = QStringLiteral("waiting");
    const QString full = QStringLiteral("full range");
    const QString nothing = QStringLiteral("nothing");
    const QString middleC = QStringLiteral("step 12");
    // Every row in this loop is added once per device, so these rules must hold with and without a
    // chord window.
    for (const auto& [device, window] : {std::pair{"MIDI", midi}, std::pair{"microphone", microphone}}) {
        auto row = [device = device](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(device), QLatin1String(name))));
        };
        row("the first note while the note waits answers")
            << window << -1 << waiting << -1 << 1000 << waiting << full << middleC;
        row("no quiz running answers nothing") << window << -1 << waiting << -1 << 1000 << "no quiz" << full << nothing;
        row("a box open answers nothing") << window << -1 << waiting << -1 << 1000 << "box open" << full << nothing;
        row("a modal window open answers nothing")
            << window << -1 << waiting << -1 << 1000 << "modal window" << full << nothing;
        // The earlier E4 arrives at 1000 ms and is handled at 3000; middle C at 2000 came before
        // that handling and is refused, while arrivals at 3000 or 3500 answer.
        row("a note held before the note came up answers nothing")
            << window << 1000 << waiting << 3000 << 2000 << waiting << full << nothing;
        row("a note as the next note came up answers")
            << window << 1000 << waiting << 3000 << 3000 << waiting << full << middleC;
        row("a note after the next note came up answers")
            << window << 1000 << waiting << 3000 << 3500 << waiting << full << middleC;
        // The earlier note was judged while a box was open, so it answered nothing and handledMs
        // is -1; it leaves no time behind that could block the next note.
        row("a note refused while a box was open holds nothing back")
            << window << 1000 << "box open" << -1 << 1010 << waiting << full << middleC;
        row("the letter buttons' rule") << window << -1 << waiting << -1 << 1000 << waiting << "letters" << "letter C";
        row("the single octave's rule") << window << -1 << waiting << -1 << 1000 << waiting << "single octave"
                                        << "letter C";
        row("the guitar's rule") << window << -1 << waiting << -1 << 1000 << waiting << "guitar" << middleC;
    }
    // Both keys come after the handling at 1010; the one at 1079 is 79 ms after the key that
    // answered and is refused, the one at 1080 is 80 ms after and answers, so the window counts
    // from that key's arrival.
    QTest::newRow("MIDI: a key within the chord window answers nothing")
        << midi << 1000 << waiting << 1010 << 1079 << waiting << full << nothing;
    QTest::newRow("MIDI: a key 80 ms after the one that answered answers")
        << midi << 1000 << waiting << 1010 << 1080 << waiting << full << middleC;
    // With a zero window, 1020 ms is after the handling at 1010 and answers, though it came only
    // 20 ms after the earlier note.
    QTest::newRow("microphone: a note right after the one that answered, once the next is up, answers")
        << microphone << 1000 << waiting << 1010 << 1020 << waiting << full << middleC;
}

void TestAnswerRules::gates() {
    QFETCH(qint64, chordWindowNs);
    QFETCH(int, earlierMs);
    QFETCH(QString, earlierState);
    QFETCH(int, handledMs);
    QFETCH(int, arrivalMs);
    QFETCH(QString, state);
    QFETCH(QString, input);
    QFETCH(QString, answer);
    // The piano over the full range unless the row names another input; "single octave" keeps the
    // piano and turns the range off.
    TInputType inputType = TInputType::itPianoKeys;
    bool fullRange = true;
    if (input == QLatin1String("letters"))
        inputType = TInputType::itNoteButtons;
    else if (input == QLatin1String("single octave"))
        fullRange = false;
    else if (input == QLatin1String("guitar"))
        inputType = TInputType::itGuitar;
    AnswerGate gate(chordWindowNs);
    if (earlierMs >= 0) {
        // E4, the answer to an earlier note.
        const std::optional<Answer> earlier =
            gate.judge(64, earlierMs * Ms, StateNamed(earlierState, inputType, fullRange));
        // The earlier note must answer exactly when the row gives it a handling time, which checks
        // the row itself before the gate is told about the answer.
        QCOMPARE(earlier.has_value(), handledMs >= 0);
        if (earlier)
            gate.answered(handledMs * Ms);
    }
    QCOMPARE(Describe(gate.judge(60, arrivalMs * Ms, StateNamed(state, inputType, fullRange))), answer);
}

// No application object is created; the rules need no event loop or widgets.
QTEST_APPLESS_MAIN(TestAnswerRules)
#include "tst_answerrules.moc"
