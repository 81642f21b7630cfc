/*
 * Checks, with Qt Test data-driven slots, how a MIDI pitch becomes a quiz answer code, how that
 * code is judged against a shown note, what names a pitch gets, and which piano key it lights.
 * Each _data slot fills a table of rows, and its partner slot fetches one row at a time, so the
 * two must declare the same columns in the same order and types. Answer rows go through
 * AnswerForPitch, then JudgeAnswer and VerdictMessage against a note entry built from a Step. Name
 * rows compare PitchName with the record's naming of the same pitch. Key rows pick a layout by its
 * index in KeyboardLayouts.
 */
#include "instruments/PianoKeyboard.h"
#include "progress/NoteNames.h"
#include "quiz/Pitches.h"
#include "quiz/QuizRules.h"

#include <QTest>

// Pitches played on an instrument, as MIDI note numbers: the answer each
// gives under the octave rule and the letter rule, the verdict and its text,
// the names the player reads, and the piano key that shows a key held.
class TestPitch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data();
    void answers();
    void names_data();
    void names();
    void pianoKeys_data();
    void pianoKeys();
};

namespace {
// The octave verdict's text is the same whatever notes are involved, so several rows share it.
const QString WrongOctave = QStringLiteral("You picked the right note but in the wrong octave");

// The note-table entry of a natural Step, as both note tables hold it.
TNoteEntry NoteAt(int step) {
    TNoteEntry note;
    note.Step = step;
    // The letter is derived from the Step rather than written per row, so a row needs only the
    // Step the quiz showed.
    note.Letter = LetterOf(LetterIndexOf(step));
    return note;
}
} // namespace

void TestPitch::answers_data() {
    QTest::addColumn<int>("pitch");
    QTest::addColumn<bool>("octaveExact");
    QTest::addColumn<int>("shownStep");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("message");
    // Verdicts are stored as ints to keep the column type plain; -1 marks a row where no answer
    // exists and nothing is judged.
    const int right = int(AnswerVerdict::Right);
    const int letter = int(AnswerVerdict::WrongLetter);
    const int octave = int(AnswerVerdict::WrongOctave);
    // Under the octave rule a natural within Steps 0..25 gives its Step as the code: 40 gives 0,
    // 60 gives 12 and 83 gives 25.
    QTest::newRow("middle C for middle C") << 60 << true << 12 << 12 << right << QString();
    QTest::newRow("E2, the lowest Step") << 40 << true << 0 << 0 << right << QString();
    QTest::newRow("B5, the highest Step") << 83 << true << 25 << 25 << right << QString();
    QTest::newRow("C5 for middle C, octave rule") << 72 << true << 12 << 19 << octave << WrongOctave;
    // Under the letter rule the code is 100 plus a letter index, so the octave no longer matters;
    // the rows give A0 (21) as 100, C as 102 and D as 103.
    QTest::newRow("C5 for middle C, letter rule") << 72 << false << 12 << 102 << right << QString();
    QTest::newRow("D4 for middle C") << 62 << true << 12 << 13 << letter
                                     << QStringLiteral("You picked D, but the note was really C");
    QTest::newRow("D4 for middle C, letter rule") << 62 << false << 12 << 103 << letter
                                                  << QStringLiteral("You picked D, but the note was really C");
    // A pitch with no Step, below E2, above B5 or a sharp, gives 100000 plus the pitch, so 38
    // gives 100038; F#3 shows that this holds under the letter rule too.
    QTest::newRow("D2 below E2 for D4") << 38 << true << 13 << 100038 << octave << WrongOctave;
    QTest::newRow("C6 above B5 for middle C") << 84 << true << 12 << 100084 << octave << WrongOctave;
    // Such a code still carries a letter: C6 judged against D counts as a wrong letter, and
    // against C as a wrong octave.
    QTest::newRow("C6 above B5 for D4") << 84 << true << 13 << 100084 << letter
                                        << QStringLiteral("You picked C, but the note was really D");
    QTest::newRow("C6 for middle C, letter rule") << 84 << false << 12 << 102 << right << QString();
    QTest::newRow("A0 for A4, letter rule") << 21 << false << 17 << 100 << right << QString();
    QTest::newRow("C-1, the lowest pitch") << 0 << true << 12 << 100000 << octave << WrongOctave;
    QTest::newRow("G9, the highest pitch") << 127 << true << 16 << 100127 << octave << WrongOctave;
    QTest::newRow("F#3 for G4") << 54 << true << 16 << 100054 << letter
                                << QStringLiteral("You picked F#, but the note was really G");
    QTest::newRow("F#3 for G4, letter rule") << 54 << false << 16 << 100054 << letter
                                             << QStringLiteral("You picked F#, but the note was really G");
    QTest::newRow("C#4 for middle C") << 61 << true << 12 << 100061 << letter
                                      << QStringLiteral("You picked C#, but the note was really C");
    QTest::newRow("A#5 for B5") << 82 << true << 25 << 100082 << letter
                                << QStringLiteral("You picked A#, but the note was really B");
    // Pitches outside 0..127 give no answer, and one row tries each rule.
    QTest::newRow("no pitch below 0") << -1 << true << 12 << -1 << -1 << QString();
    QTest::newRow("no pitch above 127") << 128 << false << 12 << -1 << -1 << QString();
}

void TestPitch::answers() {
    QFETCH(int, pitch);
    QFETCH(bool, octaveExact);
    QFETCH(int, shownStep);
    QFETCH(int, code);
    QFETCH(int, verdict);
    QFETCH(QString, message);
    const std::optional<Answer> answer = AnswerForPitch(pitch, octaveExact);
    // An absent answer is compared as -1 so that the code column can express it.
    QCOMPARE(answer ? answer->code() : -1, code);
    const TNoteEntry note = NoteAt(shownStep);
    // -1 is not an answer code, so this ties the no-answer rows to verdict -1 before the test
    // stops judging.
    QCOMPARE(IsAnswerCode(code), verdict >= 0);
    if (verdict < 0)
        return;
    QCOMPARE(int(JudgeAnswer(code, note)), verdict);
    // value_or turns a missing message into an empty string, which is what the Right rows expect.
    QCOMPARE(VerdictMessage(JudgeAnswer(code, note), code, note, NoteNaming::English).value_or(QString()), message);
}

void TestPitch::names_data() {
    QTest::addColumn<int>("pitch");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("middle C") << 60 << QStringLiteral("C4") << QStringLiteral("C");
    QTest::newRow("F#3") << 54 << QStringLiteral("F#3") << QStringLiteral("F#");
    QTest::newRow("A4") << 69 << QStringLiteral("A4") << QStringLiteral("A");
    QTest::newRow("B3 ends the octave below C4") << 59 << QStringLiteral("B3") << QStringLiteral("B");
    // Octaves are numbered so that pitch 0 is C-1 and 60 is C4; 59 being B3 shows the number
    // changes at C.
    QTest::newRow("the lowest") << 0 << QStringLiteral("C-1") << QStringLiteral("C");
    QTest::newRow("the highest") << 127 << QStringLiteral("G9") << QStringLiteral("G");
    QTest::newRow("no pitch") << 128 << QString() << QString();
}

void TestPitch::names() {
    QFETCH(int, pitch);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QCOMPARE(PitchName(pitch), name);
    QCOMPARE(PitchClassName(pitch), className);
    // The record names a played pitch the same way, and a natural of the
    // table's range by its Step, in the same words.
    if (IsPitch(pitch))
        QCOMPARE(AnswerCodeName(AnswerCode::ForPitch(pitch)), name);
    // Only naturals in the Step range have a Step, and a Step is itself an answer code, so it must
    // read the same as the pitch's name.
    if (const std::optional<int> step = StepOfPitch(pitch); step && AnswerCode::IsStep(*step))
        QCOMPARE(AnswerCodeName(*step), name);
}

void TestPitch::pianoKeys_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("key");
    // Layout 0 without full range folds pitches onto one octave of keys: E5 (76) lands on 14 and
    // C2 (36) on middle C's 12, while B3 and D5 keep their own keys, 11 and 20.
    QTest::newRow("single octave, middle C") << 0 << false << 60 << 12;
    QTest::newRow("single octave, B3 on the grey key") << 0 << false << 59 << 11;
    QTest::newRow("single octave, D5 on the grey key") << 0 << false << 74 << 20;
    QTest::newRow("single octave, E5 on the E from middle C") << 0 << false << 76 << 14;
    QTest::newRow("single octave, C2 on middle C") << 0 << false << 36 << 12;
    QTest::newRow("single octave, G9 on G4") << 0 << false << 127 << 16;
    // Black keys, and pitches a full-range layout does not draw, give -1.
    QTest::newRow("single octave, black key") << 0 << false << 61 << -1;
    QTest::newRow("treble, C3 not drawn") << 1 << true << 48 << -1;
    QTest::newRow("treble, A5") << 1 << true << 81 << 24;
    QTest::newRow("bass, E2") << 2 << true << 40 << 0;
    QTest::newRow("both, B5 not drawn") << 3 << true << 83 << -1;
    QTest::newRow("both, black key") << 3 << true << 54 << -1;
}

void TestPitch::pianoKeys() {
    QFETCH(int, layout);
    QFETCH(bool, fullRange);
    QFETCH(int, pitch);
    QFETCH(int, key);
    // The layout index is converted to std::size_t because at() takes an unsigned index.
    QCOMPARE(PianoKeyForPitch(KeyboardLayouts.at(static_cast<std::size_t>(layout)), fullRange, pitch), key);
}

QTEST_GUILESS_MAIN(TestPitch)
#include "tst_pitch.moc"
