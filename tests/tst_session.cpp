/*
 * Exercises the quiz session's rules with no window. Most cases build a Quiz helper, which seeds a
 * RandomSource and sets the session's input type, staff, note table and level in that order. They
 * then drive the session through begin, next, tick and answer and compare its state, verdicts and
 * tick outcomes with worked numbers. The free functions PoolSizeFor, AdmissibleEntry,
 * LetterIndexOfKey and PitchName are checked directly. The session holds the random source it was
 * built with, so the helper keeps both together and the source must outlive the session.
 */
#include "quiz/Answer.h"
#include "quiz/NoteNaming.h"
#include "quiz/QuizSession.h"
#include "quiz/RandomSource.h"

#include <QSet>
#include <QTest>

#include <vector>

// The quiz's rules on the session alone, without a window: pools, the choice
// of notes, scoring, verdicts and the countdown.
class TestSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each slot ending in _data adds table rows for the slot of the same name, and Qt Test runs
    // that slot once per row, reading the row with QFETCH.
    void poolSize_data();
    void poolSize();
    void neverTheSameEntryTwice_data();
    void neverTheSameEntryTwice();
    void levelOneAlternates_data();
    void levelOneAlternates();
    void scoreFollowsSecondsLeft_data();
    void scoreFollowsSecondsLeft();
    void thirteenthTickTimesOut();
    void timeLimits_data();
    void timeLimits();
    void noTimeLimitNeverRunsOut();
    void aQuizKeepsTheLimitItBeganWith();
    void verdicts_data();
    void verdicts();
    void levelsOutsideTheRangeAreRefused();
    void anotherChooserPicksTheNotes();
    void typedCharacters_data();
    void typedCharacters();
    void everyNameHasAKey();
    void pitchNamesInEachNaming();
};

namespace {
// A session with its note table built, at a level, with a seeded source.
struct Quiz {
    // The source is seeded before any note is chosen, so a case that names a seed picks from a
    // fixed seed. The note table is built after the input type and staff are set, and the level is
    // set last.
    Quiz(TInputType type, TStaffChoice staff, int level, quint64 seed) : session(random) {
        random.seed(seed);
        session.setInputType(type);
        session.setStaffChoice(staff);
        session.buildNoteTable();
        session.setLevel(level);
    }
    // Begins the quiz and asks its first note.
    bool start() {
        session.begin();
        // Returns what next() returns, so a false result means no note was asked and the case
        // fails at its QVERIFY.
        return session.next();
    }
    // The answer code that is right for the current note.
    int rightLetterCode() const { return AnswerCode::ForLetter(session.currentNote().Letter - 'A'); }

    // Declared before session because members are built in declaration order, and the session's
    // constructor is handed this source.
    RandomSource random;
    QuizSession session;
};
} // namespace

void TestSession::poolSize_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("staff");
    QTest::addColumn<int>("guitar");
    // Guitar pools grow by three up to level 6 (18 entries) and then by two, reaching 30 at level
    // 12.
    const int guitar[] = {3, 6, 9, 12, 15, 18, 20, 22, 24, 26, 28, 30};
    // Staff pools follow 2 * level + 2: level 1 gives 4 entries, level 12 gives 26.
    for (int level = 1; level <= 12; ++level)
        QTest::addRow("level %d", level) << level << 2 * level + 2 << guitar[level - 1];
}

void TestSession::poolSize() {
    QFETCH(int, level);
    QFETCH(int, staff);
    QFETCH(int, guitar);
    // Note buttons and piano keys share one pool size, and only the guitar differs.
    QCOMPARE(PoolSizeFor(level, TInputType::itNoteButtons), staff);
    QCOMPARE(PoolSizeFor(level, TInputType::itPianoKeys), staff);
    QCOMPARE(PoolSizeFor(level, TInputType::itGuitar), guitar);
}

void TestSession::neverTheSameEntryTwice_data() {
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("staffChoice");
    QTest::newRow("treble") << int(TInputType::itNoteButtons) << int(TStaffChoice::scTreble);
    QTest::newRow("bass") << int(TInputType::itNoteButtons) << int(TStaffChoice::scBass);
    QTest::newRow("both staves") << int(TInputType::itPianoKeys) << int(TStaffChoice::scAll);
    QTest::newRow("guitar") << int(TInputType::itGuitar) << int(TStaffChoice::scTreble);
}

void TestSession::neverTheSameEntryTwice() {
    QFETCH(int, inputType);
    QFETCH(int, staffChoice);
    // With level 1 + seed % 12, the 40 seeds run through every level at least three times. Levels
    // 1 to 4 get a fourth run from seeds 36 to 39.
    for (int seed = 0; seed < 40; ++seed) {
        const int level = 1 + seed % 12;
        Quiz quiz(TInputType(inputType), TStaffChoice(staffChoice), level, quint64(seed));
        QuizSession& session = quiz.session;
        session.begin();
        QCOMPARE(session.state().PoolSize, PoolSizeFor(level, TInputType(inputType)));
        int previous = -1;
        int asked = 0;
        // next() returning false ends the quiz. Every note asked is checked against the one
        // before, its pool range and its staff's admissible entries.
        while (session.next()) {
            const int index = session.state().NoteIndex;
            QVERIFY2(index != previous, qPrintable(QStringLiteral("seed %1 repeated entry %2").arg(seed).arg(index)));
            QVERIFY(index >= 0 && index < session.state().PoolSize);
            QVERIFY(AdmissibleEntry(index, TInputType(inputType), TStaffChoice(staffChoice)));
            // The first note asked shows 19 left and each later one shows one fewer, so the count
            // is taken before the note is answered.
            QCOMPARE(session.state().NotesLeft, 19 - asked);
            previous = index;
            ++asked;
            QVERIFY(session.answer(quiz.rightLetterCode()).right());
        }
        QCOMPARE(asked, NotesPerQuiz);
    }
}

void TestSession::levelOneAlternates_data() {
    QTest::addColumn<int>("staffChoice");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // At level 1 the pool holds 4 entries (2 * 1 + 2). Treble admits entries 0 and 2, bass admits
    // 1 and 3.
    QTest::newRow("treble: middle C and D4") << int(TStaffChoice::scTreble) << 0 << 2;
    QTest::newRow("bass: middle C and B3") << int(TStaffChoice::scBass) << 1 << 3;
}

void TestSession::levelOneAlternates() {
    QFETCH(int, staffChoice);
    QFETCH(int, first);
    QFETCH(int, second);
    Quiz quiz(TInputType::itNoteButtons, TStaffChoice(staffChoice), 1, 1);
    QuizSession& session = quiz.session;
    QVERIFY(quiz.start());
    int previous = session.state().NoteIndex;
    QVERIFY(previous == first || previous == second);
    // With only two admissible entries and no entry asked twice in a row, every later note must be
    // the other one of the pair.
    while (session.next()) {
        QCOMPARE(session.state().NoteIndex, previous == first ? second : first);
        previous = session.state().NoteIndex;
    }
}

// Under the default 12-second limit a right answer earns the seconds left capped at 10. For
// example, 3 ticks leave 9 seconds and earn 9, while 0 ticks leave 12 seconds and still earn only
// 10.
void TestSession::scoreFollowsSecondsLeft_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("points");
    QTest::newRow("at once: 10, not 12") << 0 << 10;
    QTest::newRow("two ticks: 10") << 2 << 10;
    QTest::newRow("three ticks: 9") << 3 << 9;
    QTest::newRow("eleven ticks: 1") << 11 << 1;
    QTest::newRow("twelve ticks: right for no points") << 12 << 0;
}

void TestSession::scoreFollowsSecondsLeft() {
    QFETCH(int, ticks);
    QFETCH(int, points);
    Quiz quiz(TInputType::itNoteButtons, TStaffChoice::scAll, 12, 5);
    QuizSession& session = quiz.session;
    QVERIFY(quiz.start());
    // A first right answer gives a score of 10 to build on, so the later checks of 10 + points
    // show that the second answer added exactly its points.
    QVERIFY(session.answer(quiz.rightLetterCode()).right()); // 10 points
    QVERIFY(session.next());
    // At most 12 ticks are taken, and none may time out, because a time-out only comes on the tick
    // after the seconds reach 0.
    for (int tick = 0; tick < ticks; ++tick)
        QVERIFY(!session.tick().timeoutMessage);
    const QuizVerdict verdict = session.answer(quiz.rightLetterCode());
    QVERIFY(verdict.right());
    QCOMPARE(verdict.points, points);
    QCOMPARE(session.state().Score, 10 + points);
    // A wrong answer scores nothing, whatever the time left.
    QVERIFY(session.next());
    // Moving one letter on, wrapping at 7, always names a different letter: G (index 6) becomes A
    // (index 0).
    const int wrong = AnswerCode::ForLetter((session.currentNote().Letter - 'A' + 1) % 7);
    const QuizVerdict miss = session.answer(wrong);
    QVERIFY(miss.judged && !miss.right());
    QCOMPARE(miss.points, 0);
    QCOMPARE(session.state().Score, 10 + points);
}

void TestSession::thirteenthTickTimesOut() {
    Quiz quiz(TInputType::itNoteButtons, TStaffChoice::scTreble, 3, 2);
    QuizSession& session = quiz.session;
    QVERIFY(quiz.start());
    const QChar letter = QChar(session.currentNote().Letter);
    // Each tick lowers the seconds by one, so tick 12 leaves 0 and still gives no message.
    for (int tick = 1; tick <= 12; ++tick) {
        const TickOutcome outcome = session.tick();
        QCOMPARE(outcome.secondsLeft, 12 - tick);
        QVERIFY(!outcome.timeoutMessage);
    }
    // Read before the last tick, so the outcome can be shown to report the note that ran out
    // rather than a new one.
    const int index = session.state().NoteIndex;
    const TickOutcome last = session.tick();
    QCOMPARE(last.secondsLeft, -1);
    QCOMPARE(last.noteIndex, index);
    QCOMPARE(QChar(last.note.Letter), letter);
    QCOMPARE(last.timeoutMessage, std::optional<QString>(QStringLiteral("Sorry, out of time. The note was ") + letter));
    // A time-out scores nothing.
    QCOMPARE(session.state().Score, 0);
    // The next note starts the countdown afresh.
    QVERIFY(session.next());
    // The second note of the quiz shows 18 left, and its countdown returns to the full 12 seconds.
    QCOMPARE(session.state().SecondsLeft, 12);
    QCOMPARE(session.state().NotesLeft, 18);
}

void TestSession::timeLimits_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("points");
    // Each limit gets four rows. For example, at 30 s, 20 ticks leave 10 seconds and earn 10, 26
    // ticks leave 4 and earn 4, and 30 ticks leave 0 and are right for nothing.
    for (const int limit : {12, 20, 30}) {
        QTest::addRow("%d s: at once earns 10", limit) << limit << 0 << 10;
        QTest::addRow("%d s: 10 left earns 10", limit) << limit << limit - 10 << 10;
        QTest::addRow("%d s: 4 left earns 4", limit) << limit << limit - 4 << 4;
        QTest::addRow("%d s: 0 left is right for nothing", limit) << limit << limit << 0;
    }
    // Even with a longer limit, the points stay capped at 10 whatever the seconds left.
    QTest::newRow("20 s: 15 left still earns only 10") << 20 << 5 << 10;
}

void TestSession::timeLimits() {
    QFETCH(int, limit);
    QFETCH(int, ticks);
    QFETCH(int, points);
    Quiz quiz(TInputType::itNoteButtons, TStaffChoice::scAll, 6, 7);
    QuizSession& session = quiz.session;
    // The limit is set before the quiz begins, so the first note counts down from it.
    QVERIFY(session.setTimeLimit(limit));
    QVERIFY(quiz.start());
    QCOMPARE(session.state().SecondsLeft, limit);
    for (int tick = 1; tick <= ticks; ++tick) {
        const TickOutcome outcome = session.tick();
        QCOMPARE(outcome.secondsLeft, limit - tick);
        QVERIFY(!outcome.timeoutMessage);
    }
    const QuizVerdict verdict = session.answer(quiz.rightLetterCode());
    QVERIFY(verdict.right());
    QCOMPARE(verdict.points, points);

    // The next note runs out of time on tick limit + 1, not before.
    QVERIFY(session.next());
    QCOMPARE(session.state().SecondsLeft, limit);
    // Ticks 1 to limit bring the seconds to 0 without a message. Only the next tick reports -1 and
    // a time-out.
    for (int tick = 1; tick <= limit; ++tick)
        QVERIFY(!session.tick().timeoutMessage);
    const TickOutcome last = session.tick();
    QCOMPARE(last.secondsLeft, -1);
    QVERIFY(last.timeoutMessage);
}

void TestSession::noTimeLimitNeverRunsOut() {
    Quiz quiz(TInputType::itNoteButtons, TStaffChoice::scTreble, 4, 3);
    QuizSession& session = quiz.session;
    // With no limit, every tick reports MaxNotePoints as the seconds left, so any right answer
    // earns full points.
    QVERIFY(session.setTimeLimit(NoTimeLimit));
    QVERIFY(quiz.start());
    QVERIFY(!session.hasCountdown());
    // Ticks change nothing: no countdown, no time-out, however long.
    for (int tick = 0; tick < 1000; ++tick) {
        const TickOutcome outcome = session.tick();
        QVERIFY(!outcome.timeoutMessage);
        QCOMPARE(outcome.secondsLeft, MaxNotePoints);
    }
    const QuizVerdict verdict = session.answer(quiz.rightLetterCode());
    QVERIFY(verdict.right());
    QCOMPARE(verdict.points, MaxNotePoints);
    QCOMPARE(session.state().Score, MaxNotePoints);
}

void TestSession::aQuizKeepsTheLimitItBeganWith() {
    Quiz quiz(TInputType::itNoteButtons, TStaffChoice::scTreble, 4, 3);
    QuizSession& session = quiz.session;
    // A new session starts with a 12-second limit.
    QCOMPARE(session.timeLimit(), 12);
    // Values outside the accepted ones are refused and leave the limit unchanged. 13, 25 and 60
    // are refused, while 12, 20 and 30 are accepted elsewhere in this document.
    for (const int refused : {-1, 1, 11, 13, 25, 60})
        QVERIFY2(!session.setTimeLimit(refused), qPrintable(QString::number(refused)));
    QCOMPARE(session.timeLimit(), 12);
    QVERIFY(session.setTimeLimit(30));
    QVERIFY(quiz.start());
    // A change during a quiz is accepted but only stored. The running quiz keeps 30 for each of
    // its notes until end() applies the new 20.
    QVERIFY(session.setTimeLimit(20));
    QCOMPARE(session.quizTimeLimit(), 30);
    QVERIFY(session.next());
    QCOMPARE(session.state().SecondsLeft, 30);
    session.end();
    QCOMPARE(session.quizTimeLimit(), 20);
}

void TestSession::verdicts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<QString>("message");
    // The note asked is middle C on the treble staff (entry 0, Step 12).
    QTest::newRow("C5 for middle C") << 19 << true << QStringLiteral("You picked the right note but in the wrong octave");
    QTest::newRow("C3 for middle C") << 5 << true << QStringLiteral("You picked the right note but in the wrong octave");
    QTest::newRow("D4 for middle C") << 13 << true << QStringLiteral("You picked D, but the note was really C");
    QTest::newRow("letter G") << 106 << true << QStringLiteral("You picked G, but the note was really C");
    QTest::newRow("letter A") << 100 << true << QStringLiteral("You picked A, but the note was really C");
    QTest::newRow("middle C exactly") << 12 << true << QString();
    QTest::newRow("letter C") << 102 << true << QString();
    // None of these values falls in either range the rows above use, so each goes unjudged with no
    // message.
    for (int code : {-1, 30, 50, 99, 107, 290})
        QTest::addRow("%d is no answer", code) << code << false << QString();
}

void TestSession::verdicts() {
    QFETCH(int, code);
    QFETCH(bool, judged);
    QFETCH(QString, message);
    Quiz quiz(TInputType::itNoteButtons, TStaffChoice::scTreble, 1, 1);
    QuizSession& session = quiz.session;
    QVERIFY(quiz.start());
    // Forces the asked note to entry 0, middle C, so every row is judged against the same note
    // whatever the seed picked.
    session.state().NoteIndex = 0;
    const QuizState before = session.state();
    const QuizVerdict verdict = session.answer(code);
    QCOMPARE(verdict.judged, judged);
    // What was judged: the code, the note and the time it came at.
    QCOMPARE(verdict.answerCode, code);
    QCOMPARE(verdict.noteIndex, 0);
    QCOMPARE(verdict.secondsLeft, 12);
    if (judged)
        QCOMPARE(verdict.note.Step, 12);
    QCOMPARE(verdict.message.value_or(QString()), message);
    // Only a judged answer with no message is right, and it earns 10 because all 12 seconds are
    // still left.
    QCOMPARE(session.state().Score, judged && message.isEmpty() ? 10 : 0);
    // Judging never moves on: the caller shows the verdict first.
    QCOMPARE(session.state().NoteIndex, before.NoteIndex);
    QCOMPARE(session.state().NotesLeft, before.NotesLeft);
    QCOMPARE(session.state().SecondsLeft, before.SecondsLeft);
}

// Levels run from 1 to 12. A refused level leaves the current one in place, so Level stays 12
// after 13 and 0 are refused.
void TestSession::levelsOutsideTheRangeAreRefused() {
    RandomSource random;
    QuizSession session(random);
    QVERIFY(session.setLevel(12));
    QVERIFY(!session.setLevel(13));
    QVERIFY(!session.setLevel(0));
    QCOMPARE(session.state().Level, 12);
    QVERIFY(session.setLevel(1));
    QCOMPARE(session.state().Level, 1);
}

// A chooser set on the session picks every note, seeing the note asked
// before; taking it away brings back the uniform choice.
void TestSession::anotherChooserPicksTheNotes() {
    Quiz quiz(TInputType::itNoteButtons, TStaffChoice::scAll, 12, 9);
    QuizSession& session = quiz.session;
    std::vector<int> before;
    // The chooser sees LastNoteIndex, which is -1 before the first note. It answers 4 and then 5,
    // and the record of what it saw proves it was called once per note.
    session.setNoteChooser([&before](RandomSource&, const QuizState& state, TInputType, TStaffChoice) {
        before.push_back(state.LastNoteIndex);
        return state.LastNoteIndex == 4 ? 5 : 4;
    });
    QVERIFY(quiz.start());
    QCOMPARE(session.state().NoteIndex, 4);
    QVERIFY(session.next());
    QCOMPARE(session.state().NoteIndex, 5);
    QCOMPARE(before, (std::vector<int>{-1, 4}));
    // An empty function removes the chooser. The five further notes leave the record at two
    // entries, so the chooser was not called again.
    session.setNoteChooser({});
    for (int note = 0; note < 5; ++note)
        QVERIFY(session.next());
    QCOMPARE(before.size(), std::size_t(2));
}

void TestSession::typedCharacters_data() {
    QTest::addColumn<int>("naming");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<int>("code"); // -1: no answer
    // Row codes use the letter codes, 100 for A up to 106 for G.
    const int english = int(NoteNaming::English), german = int(NoteNaming::German), fixedDo = int(NoteNaming::FixedDo);
    QTest::newRow("a") << english << QChar(u'a') << 100;
    QTest::newRow("C") << english << QChar(u'C') << 102;
    QTest::newRow("c") << english << QChar(u'c') << 102;
    QTest::newRow("g") << english << QChar(u'g') << 106;
    QTest::newRow("G") << english << QChar(u'G') << 106;
    // Only the 26 plain Latin letters can answer. Letters past G, symbols, digits, accented
    // letters and fullwidth forms give nothing.
    QTest::newRow("h, past the letters") << english << QChar(u'h') << -1;
    QTest::newRow("@, before A") << english << QChar(u'@') << -1;
    QTest::newRow("a digit") << english << QChar(u'1') << -1;
    QTest::newRow("a letter with an accent") << english << QChar(u'\u00e9') << -1;
    QTest::newRow("a fullwidth A") << english << QChar(u'\uff21') << -1;
    // Under German naming, h stands for B and b names no note.
    QTest::newRow("German h is B") << german << QChar(u'h') << 101;
    QTest::newRow("German H is B") << german << QChar(u'H') << 101;
    QTest::newRow("German b names nothing") << german << QChar(u'b') << -1;
    QTest::newRow("German c") << german << QChar(u'c') << 102;
    QTest::newRow("German a") << german << QChar(u'a') << 100;
    // Fixed do takes each syllable's first letter, with both i and t for B. Case is ignored, as
    // the upper-case R and T show.
    QTest::newRow("do: d is C") << fixedDo << QChar(u'd') << 102;
    QTest::newRow("do: r is D") << fixedDo << QChar(u'R') << 103;
    QTest::newRow("do: m is E") << fixedDo << QChar(u'm') << 104;
    QTest::newRow("do: f is F") << fixedDo << QChar(u'f') << 105;
    QTest::newRow("do: s is G") << fixedDo << QChar(u's') << 106;
    QTest::newRow("do: l is A") << fixedDo << QChar(u'l') << 100;
    QTest::newRow("do: i is B") << fixedDo << QChar(u'i') << 101;
    QTest::newRow("do: t is B too") << fixedDo << QChar(u'T') << 101;
    QTest::newRow("do: c names nothing") << fixedDo << QChar(u'c') << -1;
    QTest::newRow("do: e names nothing") << fixedDo << QChar(u'e') << -1;
    QTest::newRow("do: g names nothing") << fixedDo << QChar(u'g') << -1;
}

// Typed characters answer a letter alone, by the keys of the naming in use;
// the rest answer nothing.
void TestSession::typedCharacters() {
    QFETCH(int, naming);
    QFETCH(QChar, typed);
    QFETCH(int, code);
    // A missing letter index is mapped to -1 so that refused keys compare against the rows' -1.
    const std::optional<int> letter = LetterIndexOfKey(typed.unicode(), static_cast<NoteNaming>(naming));
    QCOMPARE(letter ? Answer::letter(*letter).code() : -1, code);
}

// Black keys are sharps of the natural below, in each naming's words, and
// octaves count the scientific way in all of them.
void TestSession::pitchNamesInEachNaming() {
    // The number 60 is C4 and each step is a semitone: 66 is F#4, 70 is A#4, 59 is B3 and 71 is
    // B4. 128 gives an empty name.
    QCOMPARE(PitchName(66, NoteNaming::English), QStringLiteral("F#4"));
    QCOMPARE(PitchName(66, NoteNaming::German), QStringLiteral("Fis4"));
    QCOMPARE(PitchName(66, NoteNaming::FixedDo), QStringLiteral("Fa#4"));
    QCOMPARE(PitchName(70, NoteNaming::German), QStringLiteral("Ais4"));
    QCOMPARE(PitchName(59, NoteNaming::German), QStringLiteral("H3"));
    QCOMPARE(PitchName(60, NoteNaming::FixedDo), QStringLiteral("Do4"));
    QCOMPARE(PitchName(71, NoteNaming::FixedDo), QStringLiteral("Si4"));
    QCOMPARE(PitchName(128, NoteNaming::German), QString());
}

// Under each naming each of the seven names can be typed.
void TestSession::everyNameHasAKey() {
    // Only lower-case keys are scanned, since case is ignored. Seven distinct letter indices mean
    // every name can be typed.
    for (const NoteNaming naming : {NoteNaming::English, NoteNaming::German, NoteNaming::FixedDo}) {
        QSet<int> named;
        for (char16_t key = u'a'; key <= u'z'; ++key)
            if (const std::optional<int> letter = LetterIndexOfKey(key, naming))
                named.insert(*letter);
        QCOMPARE(named.size(), 7);
    }
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
