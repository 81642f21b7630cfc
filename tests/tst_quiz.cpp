/*
 * Drives the quiz through the real main window the way a player would, and checks what the window
 * shows. Each test gets a fresh window fixture with its random source seeded. It calls the
 * window's begin, end, tick and answer handlers directly, so the countdown moves only when a test
 * calls tmrCountTimer and never by wall-clock time. Results are read from the score and count
 * labels, the timer's enabled state, the session state and the texts the fixture's recording
 * message boxes collect. Their whileInformationOpen and whileConfirmOpen hooks let a test inspect
 * the window while a box is open.
 */
#include "window/Main.h"
#include "TestSupport.h"
#include "quiz/AnswerSource.h"
#include "quiz/RandomSource.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

// The quiz as the real window shows it: answers, countdown ticks, verdict
// boxes and the states of the commands. The rules themselves are tested on
// the quiz session (tst_session).
class TestQuiz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void twentyQuickAnswersScore200();
    void answerAtZeroIsRightForNoPoints();
    void thirteenthTickTimesOut();
    void longerTimeLimits_data();
    void longerTimeLimits();
    void noTimeLimit();
    void verdictTexts_data();
    void verdictTexts();
    void ignoredCodesChangeNothing_data();
    void ignoredCodesChangeNothing();
    void beginWhileRunningAndEndWhileIdleDoNothing();
    void commandStatesFollowTheQuiz();
    void endingEarlyKeepsTheScore();
    void closeQuestion_data();
    void closeQuestion();
    void realCloseQuestionAnswers_data();
    void realCloseQuestionAnswers();
    void anotherSourceAnswersThroughTheWindow();

private:
    // The answer code that is right for the current note.
    int rightLetterCode() const;
    // Owned per test. boxes and form point into it and stay valid only until cleanup resets it.
    std::unique_ptr<WindowFixture> fixture;
    RecordingMessageBoxes* boxes = nullptr;
    TFormQuavelet* form = nullptr;
};

// A new fixture for every test function and data row, so no quiz, menu choice or recorded box
// carries over from one test to the next.
void TestQuiz::init() {
    fixture = std::make_unique<WindowFixture>();
    boxes = &fixture->boxes;
    form = fixture->form.get();
    // Seed 1 makes the sequence of asked notes the same on every run.
    fixture->random.seed(1);
}

void TestQuiz::cleanup() {
    fixture.reset();
}

// Turns the current note's letter into an index from 0 for A to 6 for G. The verdict rows below
// pair letter codes 100 with A and 106 with G.
int TestQuiz::rightLetterCode() const {
    return AnswerCode::ForLetter(form->Session.noteTable()[form->Session.state().NoteIndex].Letter - 'A');
}

void TestQuiz::twentyQuickAnswersScore200() {
    // Level 12 on all staves gives the widest note range, so all twenty answers are checked across
    // it.
    form->SetLevel(12);
    form->Session.setStaffChoice(TStaffChoice::scAll);
    form->actBeginClick();
    // Taking 0, 1 or 2 ticks in turn keeps every answer at 10 seconds or more. The final 200 is
    // then twenty answers at 10 points each.
    for (int note = 0; note < NotesPerQuiz; ++note) {
        // Up to two ticks: the countdown still shows 10 or more.
        for (int tick = 0; tick < note % 3; ++tick)
            form->tmrCountTimer();
        QVERIFY(form->lblCount->text().toInt() >= 10);
        form->CheckAnswer(rightLetterCode());
        // The label must follow the score after each answer, not only at the end.
        QCOMPARE(form->pnlScore->text(), QString::number(form->Session.state().Score));
    }
    QCOMPARE(form->Session.state().Score, 200);
    QCOMPARE(form->pnlScore->text(), QStringLiteral("200"));
    QVERIFY(!form->Session.state().QuizRunning);
    QVERIFY(boxes->informations.isEmpty());
}

void TestQuiz::answerAtZeroIsRightForNoPoints() {
    form->actBeginClick();
    // That answer moves the quiz to the second note and restarts the count at 12. The 12 ticks
    // below take it to exactly 0.
    form->CheckAnswer(rightLetterCode()); // 10 points
    for (int tick = 0; tick < 12; ++tick)
        form->tmrCountTimer();
    QCOMPARE(form->lblCount->text(), QStringLiteral("0"));
    // At 0 the note is still open; it times out only on the next tick.
    QVERIFY(form->tmrCount->isEnabled());
    form->CheckAnswer(rightLetterCode());
    QCOMPARE(form->Session.state().Score, 10);
    QVERIFY(boxes->informations.isEmpty());
    // Two verdicts taken from the 19 notes left at the start.
    QCOMPARE(form->Session.state().NotesLeft, 17);
    QCOMPARE(form->lblCount->text(), QStringLiteral("12"));
}

void TestQuiz::thirteenthTickTimesOut() {
    form->actBeginClick();
    const QChar letter = QChar(form->Session.noteTable()[form->Session.state().NoteIndex].Letter);
    for (int tick = 1; tick <= 12; ++tick) {
        form->tmrCountTimer();
        QCOMPARE(form->lblCount->text(), QString::number(12 - tick));
    }
    QVERIFY(boxes->informations.isEmpty());
    // The countdown is stopped before the box opens.
    bool runningWhileOpen = true;
    // Runs while the time-out box is open. It records whether the countdown was still enabled,
    // because a tick arriving during the box would time out a second note.
    boxes->whileInformationOpen = [&] { runningWhileOpen = form->tmrCount->isEnabled(); };
    form->tmrCountTimer();
    QCOMPARE(boxes->informations, QStringList{QStringLiteral("Sorry, out of time. The note was ") + letter});
    QVERIFY(!runningWhileOpen);
    QCOMPARE(form->Session.state().NotesLeft, 18);
    QCOMPARE(form->lblCount->text(), QStringLiteral("12"));
    // Re-enabled once the box closes, for the next note.
    QVERIFY(form->tmrCount->isEnabled());
    QCOMPARE(form->Session.state().Score, 0);
}

void TestQuiz::longerTimeLimits_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("limit");
    QTest::newRow("20 Seconds") << 1 << 20;
    QTest::newRow("30 Seconds") << 2 << 30;
}

void TestQuiz::longerTimeLimits() {
    QFETCH(int, entry);
    QFETCH(int, limit);
    // Entries 1 and 2 of the time-limit menu are the 20- and 30-second limits. Triggering one must
    // uncheck the default entry 0.
    QCOMPARE(form->Menu.miTimeLimit[entry]->text(), QStringLiteral("%1 Seconds").arg(limit));
    form->Menu.miTimeLimit[entry]->trigger();
    QVERIFY(form->Menu.miTimeLimit[entry]->isChecked());
    QVERIFY(!form->Menu.miTimeLimit[0]->isChecked());
    form->actBeginClick();
    QCOMPARE(form->lblCount->text(), QString::number(limit));
    // Five ticks in, 15 or 25 seconds are left: a right answer earns 10.
    for (int tick = 0; tick < 5; ++tick)
        form->tmrCountTimer();
    form->CheckAnswer(rightLetterCode());
    QCOMPARE(form->Session.state().Score, 10);
    QCOMPARE(form->lblCount->text(), QString::number(limit));
    // The next note: on tick limit - 3 three seconds are left, worth 3.
    for (int tick = 1; tick <= limit - 3; ++tick)
        form->tmrCountTimer();
    QCOMPARE(form->lblCount->text(), QStringLiteral("3"));
    form->CheckAnswer(rightLetterCode());
    QCOMPARE(form->Session.state().Score, 13);
    // And the third runs out of time on tick limit + 1, not before.
    const QChar letter = QChar(form->Session.currentNote().Letter);
    // After the second answer the count is back at limit. limit ticks bring it to 0 with no box
    // yet; the next tick times out.
    for (int tick = 1; tick <= limit; ++tick)
        form->tmrCountTimer();
    QCOMPARE(form->lblCount->text(), QStringLiteral("0"));
    QVERIFY(boxes->informations.isEmpty());
    form->tmrCountTimer();
    QCOMPARE(boxes->informations, QStringList{QStringLiteral("Sorry, out of time. The note was ") + letter});
    QCOMPARE(form->lblCount->text(), QString::number(limit));
    // Three verdicts: two answers and one time-out, so 19 goes down to 16.
    QCOMPARE(form->Session.state().NotesLeft, 16);
}

void TestQuiz::noTimeLimit() {
    QCOMPARE(form->Menu.miTimeLimit[3]->text(), QStringLiteral("No Time Limit"));
    form->Menu.miTimeLimit[3]->trigger();
    form->actBeginClick();
    // No number, and nothing counting down.
    QCOMPARE(form->lblCount->text(), QString());
    QVERIFY(!form->tmrCount->isEnabled());
    for (int tick = 0; tick < 100; ++tick)
        form->tmrCountTimer();
    QVERIFY(boxes->informations.isEmpty());
    QCOMPARE(form->lblCount->text(), QString());
    form->CheckAnswer(rightLetterCode());
    QCOMPARE(form->Session.state().Score, 10);
    QVERIFY(!form->tmrCount->isEnabled());
    // A wrong answer's box and the close question start no countdown either.
    const int wrong = AnswerCode::ForLetter((form->Session.currentNote().Letter - 'A' + 1) % 7);
    form->CheckAnswer(wrong);
    QCOMPARE(boxes->informations.size(), 1);
    QVERIFY(!form->tmrCount->isEnabled());
    boxes->answerYes = false;
    // With the close question answered No, FormClose returns false and the quiz stays open. The
    // test checks it does not start the countdown on return.
    QVERIFY(!form->FormClose());
    QVERIFY(!form->tmrCount->isEnabled());
    QCOMPARE(form->Session.state().Score, 10);
}

void TestQuiz::verdictTexts_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // The note asked is middle C on the treble staff (entry 0, Step 12).
    QTest::newRow("C5 for middle C") << 19 << QStringLiteral("You picked the right note but in the wrong octave");
    QTest::newRow("C3 for middle C") << 5 << QStringLiteral("You picked the right note but in the wrong octave");
    QTest::newRow("D4 for middle C") << 13 << QStringLiteral("You picked D, but the note was really C");
    QTest::newRow("letter G") << 106 << QStringLiteral("You picked G, but the note was really C");
    QTest::newRow("letter A") << 100 << QStringLiteral("You picked A, but the note was really C");
    QTest::newRow("middle C exactly") << 12 << QString();
    QTest::newRow("letter C") << 102 << QString();
}

void TestQuiz::verdictTexts() {
    QFETCH(int, code);
    QFETCH(QString, message);
    form->actBeginClick();
    // Forces the asked note to entry 0 so every row is judged against middle C, whatever the seed
    // chose.
    form->Session.state().NoteIndex = 0;
    form->CheckAnswer(code);
    QCOMPARE(boxes->informations, message.isEmpty() ? QStringList() : QStringList{message});
    // An empty message marks a right answer: no box and 10 points. Any box means 0 points.
    QCOMPARE(form->Session.state().Score, message.isEmpty() ? 10 : 0);
    QCOMPARE(form->Session.state().NotesLeft, 18);
    // After a verdict the countdown starts afresh with the next note.
    QVERIFY(form->tmrCount->isEnabled());
}

void TestQuiz::ignoredCodesChangeNothing_data() {
    QTest::addColumn<int>("code");
    // Codes just outside each band: below step 0, above the step range, between the bands, and
    // just past letter G at 106.
    for (int code : {-1, 30, 50, 99, 107, 290})
        QTest::addRow("%d", code) << code;
}

void TestQuiz::ignoredCodesChangeNothing() {
    QFETCH(int, code);
    form->actBeginClick();
    // One tick first, so an ignored code that reset the countdown would show 12 again instead of
    // 10 after the next tick.
    form->tmrCountTimer();
    const QuizState before = form->Session.state();
    form->CheckAnswer(code);
    QCOMPARE(form->Session.state().NoteIndex, before.NoteIndex);
    QCOMPARE(form->Session.state().NotesLeft, before.NotesLeft);
    QCOMPARE(form->Session.state().SecondsLeft, before.SecondsLeft);
    QCOMPARE(form->Session.state().Score, before.Score);
    QVERIFY(form->tmrCount->isEnabled());
    QVERIFY(boxes->informations.isEmpty());
    form->tmrCountTimer();
    QCOMPARE(form->lblCount->text(), QStringLiteral("10"));
}

void TestQuiz::beginWhileRunningAndEndWhileIdleDoNothing() {
    form->actEndClick();
    QVERIFY(!form->Session.state().QuizRunning);
    // Ending while idle leaves the count empty rather than showing a number.
    QCOMPARE(form->lblCount->text(), QString());
    form->actBeginClick();
    form->CheckAnswer(rightLetterCode());
    const QuizState before = form->Session.state();
    // A second begin during a running quiz must not restart it: notes left, the note asked and the
    // score all stay.
    form->actBeginClick();
    QCOMPARE(form->Session.state().NotesLeft, before.NotesLeft);
    QCOMPARE(form->Session.state().NoteIndex, before.NoteIndex);
    QCOMPARE(form->Session.state().Score, before.Score);
    // The same through the command as the toolbar and menu trigger it.
    form->actBeginQuiz->trigger();
    QCOMPARE(form->Session.state().NotesLeft, before.NotesLeft);
    // The begin command must stay checked when triggered again during a quiz, not toggle off.
    QVERIFY(form->actBeginQuiz->isChecked());
}

void TestQuiz::commandStatesFollowTheQuiz() {
    // One flag per command or control whose enabled or checked state is compared. timer is whether
    // the countdown runs.
    struct Expect {
        bool noteButtons, pianoKeys, guitar, staves, level, beginChecked, endChecked, timer;
    };
    auto check = [this](const Expect& e, const char* state) {
        const QByteArray where(state);
        QVERIFY2(form->actNoteButtons->isEnabled() == e.noteButtons, where);
        QVERIFY2(form->actPianoKeys->isEnabled() == e.pianoKeys, where);
        QVERIFY2(form->actGuitar->isEnabled() == e.guitar, where);
        for (QAction* staff : {form->actTrebleNotes, form->actBassNotes, form->actAllNotes})
            QVERIFY2(staff->isEnabled() == e.staves, where);
        QVERIFY2(form->sbLevel->isEnabled() == e.level, where);
        QVERIFY2(form->actBeginQuiz->isChecked() == e.beginChecked, where);
        QVERIFY2(form->actEndQuiz->isChecked() == e.endChecked, where);
        QVERIFY2(form->tmrCount->isEnabled() == e.timer, where);
    };
    check({true, true, true, true, true, false, true, false}, "idle after start-up");
    form->actBeginQuiz->trigger();
    check({true, true, false, false, false, true, false, true}, "running with letter buttons");
    // During the wrong-answer box the commands keep their running states, but the countdown must
    // be off.
    boxes->whileInformationOpen = [&] {
        check({true, true, false, false, false, true, false, false}, "verdict shown");
    };
    form->Session.state().NoteIndex = 0;
    form->CheckAnswer(AnswerCode::ForLetter(6)); // G for middle C
    QCOMPARE(boxes->informations.size(), 1);
    form->actEndQuiz->trigger();
    check({true, true, true, true, true, false, true, false}, "idle after the end");

    // With the guitar the letter buttons and piano are locked during a quiz,
    // and the staff choices stay disabled throughout.
    form->Session.setInputType(TInputType::itGuitar);
    // The note table is rebuilt for the new input type, and EndQuiz brings the command states up
    // to date before the idle check.
    form->BuildNoteTable();
    form->EndQuiz();
    check({true, true, true, false, true, false, true, false}, "idle with the guitar");
    form->actBeginClick();
    check({false, false, true, false, false, true, false, true}, "running with the guitar");
    form->actEndClick();
    check({true, true, true, false, true, false, true, false}, "idle with the guitar again");
}

void TestQuiz::endingEarlyKeepsTheScore() {
    form->actBeginClick();
    form->CheckAnswer(rightLetterCode());
    form->CheckAnswer(rightLetterCode());
    form->actEndClick();
    QCOMPARE(form->pnlScore->text(), QStringLiteral("20"));
    QCOMPARE(form->lblCount->text(), QString());
    // Ending drops the selected answer, shown as -1.
    QCOMPARE(form->FSelection, -1);
    form->actBeginClick();
    // The score survives the end of a quiz and is cleared only when the next one begins.
    QCOMPARE(form->pnlScore->text(), QStringLiteral("0"));
}

void TestQuiz::closeQuestion_data() {
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("No keeps the quiz") << false;
    QTest::newRow("Yes lets the window close") << true;
}

void TestQuiz::closeQuestion() {
    QFETCH(bool, answerYes);
    form->show();
    // Closing while idle asks nothing and succeeds, so no confirmation is recorded.
    QVERIFY(form->close()); // idle: closes without a question
    QVERIFY(boxes->confirmations.isEmpty());
    form->show();
    form->actBeginClick();
    // Two ticks take the count from 12 to 10, the seconds the note must still have after the
    // question.
    form->tmrCountTimer();
    form->tmrCountTimer();
    boxes->answerYes = answerYes;
    // No time-out can open over the question: the countdown waits for it.
    bool countdownWhileOpen = true;
    // A countdown left running while the question is open could time out the note underneath it.
    boxes->whileConfirmOpen = [&] { countdownWhileOpen = form->tmrCount->isEnabled(); };
    QCOMPARE(form->close(), answerYes);
    QCOMPARE(boxes->confirmations, QStringList{QStringLiteral("Quiz in progress. Really quit?")});
    QVERIFY(!countdownWhileOpen);
    QCOMPARE(form->isVisible(), !answerYes);
    // The quiz is not ended by the question, whatever the answer: the note
    // goes on with the seconds it had.
    QVERIFY(form->Session.state().QuizRunning);
    // The question cost the note no time, whichever way it was answered.
    QCOMPARE(form->Session.state().SecondsLeft, 10);
    QCOMPARE(form->lblCount->text(), QStringLiteral("10"));
    QVERIFY(form->tmrCount->isEnabled());
    QVERIFY(boxes->informations.isEmpty());
}

void TestQuiz::realCloseQuestionAnswers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Yes button") << "yes" << true;
    QTest::newRow("No button") << "no" << false;
    QTest::newRow("Escape means No") << "escape" << false;
    QTest::newRow("title-bar close is not No") << "title bar" << true;
}

// The real confirmation box, answered the ways a player can end it: only No
// (its button or Escape) keeps the window.
void TestQuiz::realCloseQuestionAnswers() {
    QFETCH(QString, how);
    QFETCH(bool, closes);
    // From here the window opens real message boxes. The recording pointer is cleared so nothing
    // below reads recordings these boxes never fill.
    boxes->useRealBoxes();
    boxes = nullptr;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->actBeginClick();
    QString text;
    // Queued before close() and run by the modal box's own event loop once the box is up. That is
    // why the lambda can find the box as the active modal widget and capture locals by reference.
    QTimer::singleShot(0, form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        if (how == QLatin1String("yes"))
            box->button(QMessageBox::Yes)->click();
        else if (how == QLatin1String("no"))
            box->button(QMessageBox::No)->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        // Whatever happened, the box must not stay open.
        if (box->isVisible())
            box->done(QMessageBox::No);
    });
    // A title-bar close of the box is expected to let the window close, so it is not taken as No.
    QCOMPARE(form->close(), closes);
    QCOMPARE(text, QStringLiteral("Quiz in progress. Really quit?"));
    QCOMPARE(form->isVisible(), !closes);
}

namespace {
// A source of exact notes, as a MIDI keyboard would be, played by the test.
class PlayedKeys : public AnswerSource {
public:
    // Keeps the sink until stop(). The error text pointer is not used, and starting always
    // succeeds.
    bool start(AnswerSink& sink, QString*) override {
        m_sink = &sink;
        return true;
    }
    void stop() override { m_sink = nullptr; }
    // Plays nothing once stopped: with no sink the step is dropped.
    void play(int step) {
        if (m_sink)
            m_sink->giveAnswer(Answer::step(step));
    }

private:
    AnswerSink* m_sink = nullptr;
};
} // namespace

// A source other than the window's controls is judged like them: an exact
// note during a quiz, nothing outside one.
void TestQuiz::anotherSourceAnswersThroughTheWindow() {
    PlayedKeys keys;
    // The window itself is the sink, so played notes reach it the way the window's own controls
    // do.
    QVERIFY(keys.start(*form, nullptr));
    // Playing outside a quiz is ignored: no quiz starts and no box opens.
    keys.play(MiddleCStep);
    QVERIFY(!form->Session.state().QuizRunning);
    QVERIFY(boxes->informations.isEmpty());

    form->actBeginClick();
    const TNoteEntry first = form->Session.currentNote();
    keys.play(first.Step);
    QCOMPARE(form->Session.state().Score, 10);
    QCOMPARE(form->Session.state().NotesLeft, NotesPerQuiz - 2);
    const TNoteEntry second = form->Session.currentNote();
    // The same letter an octave (7 steps) away, kept within step 25. A note at step 20 would give
    // 27, so 13 is played instead.
    keys.play(second.Step + 7 <= 25 ? second.Step + 7 : second.Step - 7);
    QCOMPARE(boxes->informations, QStringList{QStringLiteral("You picked the right note but in the wrong octave")});
    QCOMPARE(form->Session.state().Score, 10);
    keys.stop();
    keys.play(form->Session.currentNote().Step);
    // Played after stop(), the note is dropped. Notes left stays where the wrong-octave verdict
    // put it.
    QCOMPARE(form->Session.state().NotesLeft, NotesPerQuiz - 3);
}

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
