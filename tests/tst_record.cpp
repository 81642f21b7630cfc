/*
 * Checks what a quiz leaves in the SQLite record and what the player is told about it. Many tests
 * drive the window held by a WindowFixture, with a QuizRecorder put in by useRecorder whose every
 * line is kept in told, then reopen the folder with SqliteRecord::open and compare quizzes,
 * answers, tallies and best scores with what was played. Others write files of earlier schemas, or
 * spoil the folder with links, pipes, locks, full or read-only file systems and damaged pages,
 * before the recorder opens it. init and cleanup give each test a fresh window, random seed and
 * temporary folder, and the last test runs the real program under an X server and kills it
 * mid-quiz.
 */
#include "window/Main.h"
#include "TestSupport.h"
#include "XServer.h"
#include "instruments/GuitarFingerboard.h"
#include "quiz/RandomSource.h"
#include "record/QuizRecorder.h"
#include "record/RecordModule.h"
#include "record/sqlite/SqliteRecord.h"
#include "window/HintBar.h"
#include "window/WindowParts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QToolButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <sqlite3.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

// The record of quizzes: what a quiz played through the real window leaves
// in the database, the summary at its end, the faults of the database's
// surroundings, a file of the first schema, and the real program killed in
// mid-quiz.
class TestRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before every test function and every data row, and cleanup after it, so
    // no window, recorder, mount or file carries over from one case to the next.
    void init();
    void cleanup();

    // Each _data function adds the rows its namesake is run with; QFETCH in the test reads a row's
    // columns by name and type, and each row passes or fails as a case of its own.
    void quizReadBackRowByRow_data();
    void quizReadBackRowByRow();
    void sessionVerdictsReadBack_data();
    void sessionVerdictsReadBack();
    void summaryOfAKnownQuiz();
    void bestOfTheSameKind();
    void summaryOutlivesTheLastBox_data();
    void summaryOutlivesTheLastBox();
    void faultsLetTheQuizGoOn_data();
    void faultsLetTheQuizGoOn();
    void modulesAreCheckedBeforeUse_data();
    void modulesAreCheckedBeforeUse();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void noticeOutlastsTheClosedMenu();
    void damageFoundLaterIsCheckedOnReopening();
    void firstSchemaIsBroughtForward();
    void secondSchemaLosesOnlyStrayAnswers();
    void thirdSchemaTakesTheTimePerNote();
    void eachTimePerNoteIsAKindOfItsOwn();
    void keepingAsideNeverWritesThroughALink();
    void damageFoundAfterAnUncleanCloseIsKeptAside();
    void relativeDataHomeIsIgnored_data();
    void relativeDataHomeIsIgnored();
    void recentRecordAndClearing();
    void killedInMidQuizKeepsEveryAnswer();

private:
    // Puts in a recorder on folder through opener; every line it tells the
    // player is kept in told and shown as the window would.
    void useRecorder(const QString& folder, QuizRecorder::Opener opener = SqliteRecord::open);
    // Answer code of the letter of the note now asked, read from the note table at the session's
    // NoteIndex: Letter - 'A' gives 0 for A up to 6 for G, so a note whose letter is D is answered
    // with ForLetter(3).
    int rightLetterCode() const {
        return AnswerCode::ForLetter(form->Session.noteTable()[form->Session.state().NoteIndex].Letter - 'A');
    }
    // One letter up from the right one, wrapping with % 7: a G (6) is answered with A (0), so the
    // letter given is never the note's own.
    int wrongLetterCode() const { return AnswerCode::ForLetter((form->Session.noteTable()[form->Session.state().NoteIndex].Letter - 'A' + 1) % 7); }
    // Plays a whole quiz: every note answered right after `ticks` ticks.
    void playQuiz(int ticks = 0);
    // The record's file in the test folder; faults and files of old schemas are written at this
    // path before anything opens it.
    QString dbPath() const { return m_folder->path() + QStringLiteral("/record.sqlite"); }
    // Mounts a tmpfs with the given mount options at mnt inside the test folder; it returns false
    // when the process is not root or when mount fails, and the caller then skips the case.
    bool mountTmpfs(const QString& options);
    // Whether a line shows whole in the status bar, between its margins.
    bool fitsTheBar(const QString& line) const;

    // Owns the window and its recording message boxes; boxes and form point into it and are
    // cleared in cleanup once it is gone.
    std::unique_ptr<WindowFixture> fixture;
    RecordingMessageBoxes* boxes = nullptr;
    TFormQuavelet* form = nullptr;
    // Made anew in each init and removed in cleanup, only after any tmpfs mounted inside it has
    // been unmounted.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Mount point of a tmpfs this test mounted, empty when none; cleanup unmounts it and clears
    // it.
    QString m_mounted;
    // Every line the recorder told the player in this test, in order; cases expect it empty or
    // holding exactly one reason.
    QStringList told;
};

void TestRecord::init() {
    fixture = std::make_unique<WindowFixture>();
    boxes = &fixture->boxes;
    form = fixture->form.get();
    // A fixed seed, so the notes the window asks come in the same order on every run.
    fixture->random.seed(7);
    // Checked valid before use, since every path the test builds lies inside it.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    told.clear();
}

void TestRecord::cleanup() {
    // The window, and with it the recorder it holds, goes first, before the folder beneath it is
    // unmounted or removed.
    fixture.reset();
    form = nullptr;
    boxes = nullptr;
    // Unmounting before m_folder is reset lets the temporary folder, which holds the mount point,
    // be removed whole.
    if (!m_mounted.isEmpty()) {
        QProcess::execute(QStringLiteral("umount"), {m_mounted});
        m_mounted.clear();
    }
    m_folder.reset();
}

void TestRecord::useRecorder(const QString& folder, QuizRecorder::Opener opener) {
    // The recorder replaces the window's own; its callback keeps each line in told and then shows
    // it with ShowHint, as the window would. The opener is moved into the recorder, so a case can
    // hand it a failing, limited or counting opener that takes RecordOptions.
    form->Recorder = std::make_unique<QuizRecorder>(
        [this](const QString& line) {
            told << line;
            form->ShowHint(line);
        },
        folder, std::move(opener));
}

void TestRecord::playQuiz(int ticks) {
    // Starts the quiz as the window's Begin action does.
    form->actBeginClick();
    for (int n = 0; n < NotesPerQuiz; ++n) {
        // Each tick takes a second off the note's time before the right answer; with 12 seconds a
        // note, ticks = 4 leaves 8 seconds, and 0 answers at once.
        for (int t = 0; t < ticks; ++t)
            form->tmrCountTimer();
        form->CheckAnswer(rightLetterCode());
    }
    // After NotesPerQuiz answers the quiz must have ended by itself; a QVERIFY in a helper returns
    // from the helper only, but its failure still counts against the test.
    QVERIFY(!form->Session.state().QuizRunning);
}

bool TestRecord::mountTmpfs(const QString& options) {
    // Mounting needs root; other users get false rather than an error.
    if (::geteuid() != 0)
        return false;
    const QString point = m_folder->path() + QStringLiteral("/mnt");
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(point))
        return false;
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                          QStringLiteral("tmpfs"), point});
    // A mount that does not end within five seconds, or ends with a nonzero code, counts as not
    // mounted, and m_mounted stays empty so cleanup leaves it alone.
    if (!mount.waitForFinished(5000) || mount.exitCode() != 0)
        return false;
    m_mounted = point;
    return true;
}

bool TestRecord::fitsTheBar(const QString& line) const {
    // The line's width in pixels in the bar's own font against the width of HintBar's text area,
    // which leaves out the margins; the cast takes sbHints to be a HintBar.
    return form->sbHints->fontMetrics().horizontalAdvance(line) <= static_cast<HintBar*>(form->sbHints)->textArea().width();
}

void TestRecord::quizReadBackRowByRow_data() {
    // The input type and staff choice are carried as int and cast back to their enums in the test.
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("staffChoice");
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<int>("level");
    QTest::newRow("letters, both staves") << int(TInputType::itNoteButtons) << int(TStaffChoice::scAll) << false << 3;
    QTest::newRow("piano, one octave, bass") << int(TInputType::itPianoKeys) << int(TStaffChoice::scBass) << false << 2;
    QTest::newRow("piano, full range") << int(TInputType::itPianoKeys) << int(TStaffChoice::scTreble) << true << 12;
    QTest::newRow("guitar") << int(TInputType::itGuitar) << int(TStaffChoice::scTreble) << false << 12;
}

void TestRecord::quizReadBackRowByRow() {
    QFETCH(int, inputType);
    QFETCH(int, staffChoice);
    QFETCH(bool, fullRange);
    QFETCH(int, level);
    useRecorder(m_folder->path());
    // The setup is made through the window before Begin, so the quiz row read back must carry it.
    form->SetInputType(TInputType(inputType));
    // The guitar is given no staff choice here; its row is expected to hold whatever the session
    // has.
    if (TInputType(inputType) != TInputType::itGuitar)
        form->SetStaffChoice(TStaffChoice(staffChoice));
    form->SetFullRange(fullRange);
    form->SetLevel(level);
    // One millisecond earlier, so a quiz started in the same millisecond still compares as at or
    // after before.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    form->actBeginClick();

    // Each answer in turn: right on the step, wrong letter, wrong octave,
    // out of time; the seconds left differ so the rows cannot be mixed up.
    std::vector<AnswerRow> expected;
    // Eight answers only, two rounds of the four kinds; actEndClick then ends the quiz early,
    // which is why the row is expected as not completed.
    for (int n = 0; n < 8; ++n) {
        const int index = form->Session.state().NoteIndex;
        const TNoteEntry note = form->Session.noteTable()[index];
        // n ticks before answering note n, so its seconds left is SecondsPerNote - n: the fourth
        // note (n = 3) has three seconds fewer than the first.
        for (int t = 0; t < n; ++t)
            form->tmrCountTimer();
        AnswerRow row;
        row.position = n + 1;
        row.noteIndex = index;
        row.step = note.Step;
        row.secondsLeft = SecondsPerNote - n;
        if (TInputType(inputType) == TInputType::itGuitar)
            GuitarPositionOf(index, row.string, row.fret);
        switch (n % 4) {
        // A right answer given by its exact step code, with points from PointsFor on the seconds
        // left.
        case 0: row.answerCode = note.Step; row.verdict = AnswerVerdict::Right; row.points = PointsFor(row.secondsLeft); break;
        // A neighbouring step is another letter: one up, or one down when the step is the last one
        // a code can name.
        case 1: row.answerCode = note.Step + 1 <= AnswerCode::LastStep ? note.Step + 1 : note.Step - 1; row.verdict = AnswerVerdict::WrongLetter; break;
        // Seven steps away, up unless that passes 25 and then down, is expected to be judged a
        // wrong octave.
        case 2: row.answerCode = note.Step + 7 <= 25 ? note.Step + 7 : note.Step - 7; row.verdict = AnswerVerdict::WrongOctave; break;
        default:
            // From n through SecondsPerNote is SecondsPerNote - n + 1 more ticks, SecondsPerNote +
            // 1 in all with the n already given, one past the note's time: for n = 3, 3 ticks then
            // SecondsPerNote - 2 more.
            for (int t = n; t <= SecondsPerNote; ++t)
                form->tmrCountTimer();
            // A timed-out note is kept with -1 for both its code and its seconds left, and no
            // answer is sent for it.
            row.answerCode = -1;
            row.secondsLeft = -1;
            row.verdict = AnswerVerdict::OutOfTime;
            break;
        }
        if (row.verdict != AnswerVerdict::OutOfTime)
            form->CheckAnswer(row.answerCode);
        expected.push_back(row);
    }
    // Ends the quiz after eight of its notes.
    form->actEndClick();

    // A separate opening of the same folder reads back what the window's recorder wrote.
    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    // An empty filter lists every quiz, and only this one was played in the fresh folder.
    const std::vector<QuizRow> quizzes = opening.record->quizzes({});
    QCOMPARE(quizzes.size(), std::size_t(1));
    const QuizRow& quiz = quizzes.front();
    QCOMPARE(int(quiz.setup.inputType), inputType);
    // For the guitar the staff choice kept is the session's own, since none was set.
    QCOMPARE(int(quiz.setup.staffChoice), TInputType(inputType) == TInputType::itGuitar ? int(form->Session.staffChoice()) : staffChoice);
    QCOMPARE(quiz.setup.fullRange, fullRange);
    QCOMPARE(quiz.setup.level, level);
    QVERIFY(quiz.setup.started >= before && quiz.ended && *quiz.ended >= quiz.setup.started);
    QCOMPARE(quiz.completed, false);
    QCOMPARE(quiz.score, form->Session.state().Score);
    QCOMPARE(quiz.answered, 8);
    // Right answers come only from n % 4 == 0, that is n = 0 and n = 4 of the eight.
    QCOMPARE(quiz.right, 2);

    std::vector<AnswerRow> rows;
    opening.record->forEachAnswer([&](const AnswerWithQuiz& row) {
        rows.push_back(row.answer);
        return true;
    });
    QCOMPARE(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AnswerRow& got = rows[i];
        const AnswerRow& want = expected[i];
        // where names the answer in a failure message, such as "answer 3"; kept positions count
        // from 1.
        const QByteArray where = "answer " + QByteArray::number(int(i) + 1);
        QVERIFY2(got.position == want.position && got.noteIndex == want.noteIndex && got.step == want.step, where);
        QVERIFY2(got.string == want.string && got.fret == want.fret, where);
        QVERIFY2(got.answerCode == want.answerCode && got.verdict == want.verdict, where);
        QVERIFY2(got.secondsLeft == want.secondsLeft && got.points == want.points, where);
    }
    // The per-note sums kept as answers come in agree with those counted
    // from every answer.
    const std::vector<NoteTally> kept = opening.record->noteTallies({});
    // The filter with before in its fourth field and the empty filter both cover only this quiz,
    // so they list the same notes in the same order and can be compared tally by tally.
    const std::vector<NoteTally> counted = opening.record->noteTallies(QuizFilter{{}, {}, {}, before, false, {}});
    QCOMPARE(kept.size(), counted.size());
    int asked = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        QCOMPARE(kept[i].noteIndex, counted[i].noteIndex);
        QCOMPARE(kept[i].fret, counted[i].fret);
        QCOMPARE(kept[i].asked, counted[i].asked);
        QCOMPARE(kept[i].right, counted[i].right);
        QCOMPARE(kept[i].averageMs, counted[i].averageMs);
        asked += kept[i].asked;
    }
    // Each of the eight notes counts as asked, the timed-out ones included.
    QCOMPARE(asked, 8);
    // Strings are kept counting from 1, hence string - 1 into FretSteps, whose entry at the kept
    // fret must equal the step asked.
    if (TInputType(inputType) == TInputType::itGuitar) {
        // The position recorded gives the note asked on the fingerboard.
        for (const AnswerRow& row : rows)
            QCOMPARE(int(FretSteps[std::size_t(row.string - 1)][std::size_t(row.fret)]), row.step);
    }
}

void TestRecord::sessionVerdictsReadBack_data() {
    // Letters and guitar, both at level 12.
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("level");
    QTest::newRow("letters") << int(TInputType::itNoteButtons) << 12;
    QTest::newRow("guitar") << int(TInputType::itGuitar) << 12;
}

// A quiz of known answers played on the session alone: the record keeps
// exactly the verdicts the session gave, kind, code, seconds and points, and
// the recorder's own count of right answers agrees with them.
void TestRecord::sessionVerdictsReadBack() {
    QFETCH(int, inputType);
    QFETCH(int, level);
    // A source and session of their own, seeded 11, so the window plays no part in this case.
    RandomSource random;
    random.seed(11);
    QuizSession session(random);
    session.setInputType(TInputType(inputType));
    // The note table is built before setLevel, whose success is checked.
    session.buildNoteTable();
    QVERIFY(session.setLevel(level));
    // This recorder tells no window; its lines only go into told, which must stay empty on a plain
    // folder.
    QuizRecorder recorder([this](const QString& line) { told << line; }, m_folder->path(), SqliteRecord::open);
    // The third argument records the quiz as full range, whatever the session holds.
    recorder.quizBegun(session.inputType(), session.staffChoice(), true, level);
    session.begin();

    // Plans for each note: RightStep answers by the step's own code, RightLetter by its letter's
    // code, NoAnswer first sends a code that is no answer.
    enum Plan { RightStep, RightLetter, WrongLetter, WrongOctave, OutOfTime, NoAnswer };
    const Plan plans[] = {RightStep, WrongLetter, RightLetter, WrongOctave, OutOfTime, NoAnswer};
    std::vector<QuizVerdict> given;
    int right = 0;
    for (int n = 0; n < NotesPerQuiz; ++n) {
        QVERIFY(session.next());
        recorder.noteShown();
        const TNoteEntry note = session.currentNote();
        // The six plans cycle over the quiz: note n takes plans[n % 6], so notes 0 and 6 answer by
        // step and notes 5 and 11 give no answer.
        const Plan plan = plans[std::size_t(n) % std::size(plans)];
        // n % 5 ticks, from 0 to 4, none of which may run the note out of time.
        for (int t = 0; t < n % 5; ++t)
            QVERIFY(!session.tick().timeout);
        QuizVerdict verdict;
        switch (plan) {
        case RightStep: verdict = session.answer(note.Step); break;
        case RightLetter: verdict = session.answer(AnswerCode::ForLetter(note.Letter - 'A')); break;
        // Three letters on, mod 7, is never the note's own letter.
        case WrongLetter: verdict = session.answer(AnswerCode::ForLetter((note.Letter - 'A' + 3) % 7)); break;
        case WrongOctave: verdict = session.answer(note.Step + 7 <= 25 ? note.Step + 7 : note.Step - 7); break;
        case NoAnswer:
            // A code that is no answer leaves the note asked; it then runs
            // out of time.
            QVERIFY(!session.answer(AnswerCode::LastLetter + 1).judged);
            Q_FALLTHROUGH();
        case OutOfTime: {
            std::optional<QuizVerdict> timeout;
            // Ticks until one returns a timeout verdict, which is what gets recorded.
            while (!timeout)
                timeout = session.tick().timeout;
            verdict = *timeout;
            break;
        }
        }
        QVERIFY(verdict.judged);
        // right counts the verdicts the session calls right, to be compared with the record's own
        // count.
        right += verdict.right() ? 1 : 0;
        // Each verdict goes to the recorder as it is given, before the next note is shown.
        recorder.answered(verdict);
        given.push_back(verdict);
    }
    // After NotesPerQuiz notes the session has nothing more to ask.
    QVERIFY(!session.next());
    // quizEnded returns the summary rather than telling it; in a fresh folder this is the only
    // quiz, so the best it names is its own score.
    const QString summary = recorder.quizEnded(session.state().Score, false);
    QCOMPARE(summary, QuizSummary(right, NotesPerQuiz, session.state().Score, session.state().Score));
    QVERIFY(told.isEmpty());

    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    std::vector<AnswerRow> rows;
    opening.record->forEachAnswer([&](const AnswerWithQuiz& row) {
        rows.push_back(row.answer);
        return true;
    });
    QCOMPARE(rows.size(), given.size());
    int points = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AnswerRow& got = rows[i];
        const QuizVerdict& want = given[i];
        const QByteArray where = "answer " + QByteArray::number(int(i) + 1);
        QVERIFY2(got.position == int(i) + 1 && got.noteIndex == want.noteIndex && got.step == want.note.Step, where);
        QVERIFY2(got.verdict == want.kind && got.answerCode == want.answerCode, where);
        QVERIFY2(got.secondsLeft == want.secondsLeft && got.points == want.points, where);
        // The points summed from the rows must equal the session's score.
        points += got.points;
    }
    // Every kind of verdict was given at least once.
    for (AnswerVerdict kind :
         {AnswerVerdict::Right, AnswerVerdict::WrongLetter, AnswerVerdict::WrongOctave, AnswerVerdict::OutOfTime})
        QVERIFY(std::any_of(given.begin(), given.end(), [kind](const QuizVerdict& v) { return v.kind == kind; }));
    const std::vector<QuizRow> quizzes = opening.record->quizzes({});
    QCOMPARE(quizzes.size(), std::size_t(1));
    QCOMPARE(quizzes.front().score, session.state().Score);
    QCOMPARE(points, session.state().Score);
    QCOMPARE(quizzes.front().right, right);
    // Every note was judged, so the quiz is kept as completed.
    QVERIFY(quizzes.front().completed);
}

void TestRecord::summaryOfAKnownQuiz() {
    useRecorder(m_folder->path());
    // The first seeded quiz below, letters on treble at level 12, must be of the kind the window
    // plays, since the summary names its 184 as best.
    form->SetLevel(12);
    // An earlier quiz of the same kind scored 184; one of another level more.
    {
        RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
        QVERIFY(opening.record);
        // Each seeded quiz is begun and ended as completed straight on the record, not through the
        // recorder, and this opening is gone at the block's end before the window's quiz begins.
        for (const auto& [level, score] : {std::pair{12, 184}, std::pair{11, 199}}) {
            const auto id = opening.record->beginQuiz(QuizSetup{QDateTime::currentDateTimeUtc(), TInputType::itNoteButtons,
                                                               TStaffChoice::scTreble, false, level});
            QVERIFY(id);
            QVERIFY(opening.record->endQuiz(*id, QDateTime::currentDateTimeUtc(), score, true));
        }
    }
    form->actBeginClick();
    // 17 right with 10, 10, ..., then 8 points; three wrong.
    for (int n = 0; n < NotesPerQuiz; ++n) {
        // Notes 14 to 16 wait four ticks each and earn 8 points; notes 17 to 19 get a wrong
        // letter. Score: 14 × 10 + 3 × 8 = 164, below the earlier 184, which stays the best.
        if (n >= 14 && n < 17) {
            form->tmrCountTimer();
            form->tmrCountTimer();
            form->tmrCountTimer();
            form->tmrCountTimer();
        }
        form->CheckAnswer(n >= 17 ? wrongLetterCode() : rightLetterCode());
    }
    const QString summary = QStringLiteral("17 of 20 right, best 184. Game > Progress");
    QCOMPARE(form->Session.state().Score, 164);
    QCOMPARE(form->sbHints->currentMessage(), summary);
    // The whole line fits the bar, also with every count at its widest, with
    // weak-note practice and without a record; no tool tip holds more.
    QVERIFY(fitsTheBar(summary));
    // Twenty of twenty and 200 points are the widest counts a quiz of 20 notes at 10 points can
    // give.
    for (const QString& widest : {QuizSummary(20, 20, 200, 200), QuizSummary(20, 20, 200, 200, true),
                                  QuizSummary(20, 20, 200, std::nullopt, true)})
        QVERIFY2(fitsTheBar(widest), qPrintable(widest));
    QVERIFY(form->sbHints->toolTip().isEmpty());

    // A better quiz is its own best; the pointer's next hint replaces it.
    playQuiz();
    // 200 beats 184, so the new quiz is its own best.
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("20 of 20 right, best 200. Game > Progress"));
    // A quiz whose notes weak-note practice chose says so.
    fixture->settings.PracticeWeakNotes = true;
    playQuiz();
    // A weak-note summary names no best score.
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("Weak notes: 20 of 20 right. Game > Progress"));
    fixture->settings.PracticeWeakNotes = false;
    QVERIFY(told.isEmpty());
}

// The best a summary names is of the quiz's own kind: the piano's octave and
// its full range ask other notes; the letters' range, kept all the same,
// changes nothing.
void TestRecord::bestOfTheSameKind() {
    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    QuizRecord& record = *opening.record;
    // Every setup differs only in input type and full range; staff choice and level are the same
    // for all.
    const auto setup = [](TInputType input, bool fullRange) {
        return QuizSetup{QDateTime::currentDateTimeUtc(), input, TStaffChoice::scTreble, fullRange, 3};
    };
    // Each quiz played: its setup, its score and whether it was completed.
    const struct {
        QuizSetup setup;
        int score;
        bool completed;
    } played[] = {
        {setup(TInputType::itPianoKeys, false), 150, true}, {setup(TInputType::itPianoKeys, true), 190, true},
        {setup(TInputType::itPianoKeys, false), 200, false}, {setup(TInputType::itNoteButtons, true), 120, true},
        {setup(TInputType::itNoteButtons, false), 110, true},
    };
    for (const auto& quiz : played) {
        const auto id = record.beginQuiz(quiz.setup);
        QVERIFY(id);
        QVERIFY(record.endQuiz(*id, QDateTime::currentDateTimeUtc(), quiz.score, quiz.completed));
    }
    // The 200 piano quiz was not completed, so 150 stays the best; the full-range piano's 190 is a
    // kind of its own.
    QCOMPARE(record.bestScore(setup(TInputType::itPianoKeys, false)), std::optional<int>(150));
    QCOMPARE(record.bestScore(setup(TInputType::itPianoKeys, true)), std::optional<int>(190));
    // Asked without full range, the letters' best is 120 from their full-range quiz, since the
    // letters' range does not part kinds.
    QCOMPARE(record.bestScore(setup(TInputType::itNoteButtons, false)), std::optional<int>(120));
    // No guitar quiz was kept, so there is no best at all.
    QCOMPARE(record.bestScore(setup(TInputType::itGuitar, false)), std::nullopt);
}

void TestRecord::summaryOutlivesTheLastBox_data() {
    QTest::addColumn<bool>("timeOut");
    QTest::newRow("a wrong letter's verdict box") << false;
    QTest::newRow("a time-out box") << true;
}

// The real box on the twentieth note, closed by its OK button with the
// pointer resting on a note button: what the closing sends the window must
// not put the button's hint over the summary.
void TestRecord::summaryOutlivesTheLastBox() {
    QFETCH(bool, timeOut);
    useRecorder(m_folder->path());
    // Real QMessageBox windows take the place of the recording ones for this case.
    boxes->useRealBoxes();
    form->show();
    // The window must be shown and exposed so the pointer and enter events reach its buttons.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget* button = form->tbNote[0];
    // The button's parent carries a hint, the one that must not come back over the summary.
    QVERIFY(!HintOf(button->parent()).isEmpty());
    // The pointer rests on the middle of the first note button.
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    form->actBeginClick();
    // Nineteen right answers, leaving the last note to bring the box.
    for (int n = 0; n < NotesPerQuiz - 1; ++n)
        form->CheckAnswer(rightLetterCode());
    QString boxText;
    // A zero timer fires once the modal box's own event loop runs: it takes the active modal box,
    // keeps its text and presses OK, which lets the answer or tick below return.
    QTimer::singleShot(0, form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        boxText = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    if (timeOut) {
        // Ticks until the box has shown or the quiz has stopped.
        while (boxText.isEmpty() && form->Session.running())
            form->tmrCountTimer();
    } else {
        form->CheckAnswer(wrongLetterCode());
    }
    // Either way the box must have shown and the quiz must have ended.
    QVERIFY(!boxText.isEmpty());
    QVERIFY(!form->Session.running());
    // What the window system sends once the box has gone: the pointer is
    // over the window again, on the control it rested on.
    QEnterEvent enter(QPointF(button->rect().center()), QPointF(button->rect().center()),
                      QPointF(button->mapToGlobal(button->rect().center())));
    // Sent straight to the button, as the window system would send it on the box's closing.
    QApplication::sendEvent(button, &enter);
    // Several rounds, so events posted while others are handled are also handled before the check.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Nineteen right at ten points each make 190, its own best in the fresh folder.
    QCOMPARE(form->sbHints->currentMessage(), QuizSummary(19, 20, 190, 190));
    // The pointer moving on brings the hints back.
    QWidget* next = form->tbGuitar;
    // Moving to another control must bring that control's own hint back.
    QCursor::setPos(next->mapToGlobal(next->rect().center()));
    QEnterEvent onward(QPointF(next->rect().center()), QPointF(next->rect().center()),
                       QPointF(next->mapToGlobal(next->rect().center())));
    QApplication::sendEvent(next, &onward);
    QVERIFY(!HintOf(next).isEmpty());
    QCOMPARE(form->sbHints->currentMessage(), HintOf(next));
}

void TestRecord::faultsLetTheQuizGoOn_data() {
    // Each row names a fault set up before the recorder is used, and the one line the player must
    // be told about it.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("read-only folder") << "read-only" << "Progress not saved: folder is read-only";
    QTest::newRow("read-only record in a writable folder") << "read-only file" << "Progress not saved: file is read-only";
    QTest::newRow("log file of another user") << "foreign log" << "Progress not saved: log file of another user";
    // A foreign index file gives the same line as a foreign log.
    QTest::newRow("index file of another user") << "foreign index" << "Progress not saved: log file of another user";
    QTest::newRow("a link to another program's database") << "link" << "Progress not saved: not a regular file";
    QTest::newRow("a link in the log's place") << "log link" << "Progress not saved: not a regular file";
    QTest::newRow("schema version changed by hand") << "version" << "Progress not saved: file changed elsewhere";
    QTest::newRow("a table dropped by another program") << "dropped" << "Progress not saved: file changed elsewhere";
    QTest::newRow("full disk mid-quiz") << "full" << "Progress not saved: the disk is full";
    // Both ways of running out of room give the same line.
    QTest::newRow("database that cannot grow") << "no growth" << "Progress not saved: the disk is full";
    QTest::newRow("locked by another program") << "locked" << "Progress not saved: file in use elsewhere";
    QTest::newRow("a pipe in the file's place") << "pipe" << "Progress not saved: not a regular file";
    QTest::newRow("written by a newer version") << "newer" << "Progress not saved: file from a newer version";
    QTest::newRow("module missing") << "module" << "Progress not saved: database module missing";
    QTest::newRow("module of another version")
        << "other version" << "Progress not saved: wrong database module";
}

void TestRecord::faultsLetTheQuizGoOn() {
    QFETCH(QString, fault);
    QFETCH(QString, why);
    // A fault may move the record onto a tmpfs or swap the opener; the defaults are the test
    // folder and SqliteRecord::open.
    QString folder = m_folder->path();
    QuizRecorder::Opener opener = SqliteRecord::open;
    // A raw connection some faults keep open for the whole case; the guard closes it on every way
    // out, skips included.
    sqlite3* holder = nullptr;
    const auto closeHolder = qScopeGuard([&] { sqlite3_close_v2(holder); });
    if (fault == QLatin1String("read-only")) {
        // Permissions do not bind root, so this case needs a read-only mount and is skipped
        // without one.
        if (!mountTmpfs(QStringLiteral("ro,size=1m")))
            QSKIP("a read-only file system cannot be mounted here, and permissions do not bind root");
        folder = m_mounted;
    } else if (fault == QLatin1String("full")) {
        // A 256 KiB file system, filled up once the quiz has begun.
        if (!mountTmpfs(QStringLiteral("size=256k")))
            QSKIP("a small file system cannot be mounted here; the database that cannot grow stands in");
        folder = m_mounted;
    } else if (fault == QLatin1String("no growth")) {
        // An opener that asks for at most one page, so the record cannot grow past it.
        opener = [](const RecordOptions& options) {
            RecordOptions limited = options;
            limited.maxPages = 1;
            return SqliteRecord::open(limited);
        };
    } else if (fault == QLatin1String("locked")) {
        // The record is made first so its tables exist for the insert below.
        QVERIFY(SqliteRecord::open(RecordOptions{folder, 0}).record);
        QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &holder), SQLITE_OK);
        // In exclusive locking mode a connection keeps its lock once it has written; the insert
        // takes the lock, and the last BEGIN EXCLUSIVE, left open, keeps it until the guard closes
        // holder.
        QCOMPARE(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                      "INSERT INTO quizzes (started_ms, input_type, staff_choice, full_range, level) "
                                      "VALUES (0, 0, 0, 0, 1); COMMIT; BEGIN EXCLUSIVE;",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
    } else if (fault == QLatin1String("read-only file")) {
        QVERIFY(SqliteRecord::open(RecordOptions{folder, 0}).record);
        // The file is readable by all and writable by none, while the folder stays writable.
        QVERIFY(QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (fault == QLatin1String("foreign log") || fault == QLatin1String("foreign index")) {
        QVERIFY(SqliteRecord::open(RecordOptions{folder, 0}).record);
        // The user nobody is to own the companion file.
        const passwd* nobody = ::getpwnam("nobody");
        // -wal and -shm are the names SQLite gives the log and the index beside a database in WAL
        // mode.
        const QString companion = dbPath() + (fault == QLatin1String("foreign log") ? QStringLiteral("-wal") : QStringLiteral("-shm"));
        QFile file(companion);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Handing a file to another user needs root; without it, or with no user nobody, the case
        // is skipped.
        if (!nobody || ::chown(QFile::encodeName(companion).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
            QSKIP("a file cannot be handed to the user nobody here");
    } else if (fault == QLatin1String("link") || fault == QLatin1String("log link")) {
        // Another program's database, which must stay untouched.
        QCOMPARE(sqlite3_open(QFile::encodeName(m_folder->filePath(QStringLiteral("other.db"))).constData(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, "CREATE TABLE theirs (x); INSERT INTO theirs VALUES (1);", nullptr, nullptr, nullptr), SQLITE_OK);
        if (fault == QLatin1String("link")) {
            // A relative link, resolved beside record.sqlite, so the record's own name leads into
            // other.db.
            QCOMPARE(::symlink("other.db", QFile::encodeName(dbPath()).constData()), 0);
        } else {
            // A real record first, then the link put in place of its log.
            QVERIFY(SqliteRecord::open(RecordOptions{folder, 0}).record);
            QCOMPARE(::symlink("other.db", QFile::encodeName(dbPath() + QStringLiteral("-wal")).constData()), 0);
        }
    } else if (fault == QLatin1String("version") || fault == QLatin1String("dropped")) {
        // A current record, then changed behind its back through holder: its version set to 1 or
        // one of its tables dropped.
        QVERIFY(SqliteRecord::open(RecordOptions{folder, 0}).record);
        QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, fault == QLatin1String("version") ? "PRAGMA user_version = 1" : "DROP TABLE note_tallies",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
    } else if (fault == QLatin1String("pipe")) {
        // A named pipe where the record file should be.
        QCOMPARE(::mkfifo(QFile::encodeName(dbPath()).constData(), 0600), 0);
    } else if (fault == QLatin1String("newer")) {
        // A new file holding only a user_version of 99, later than this program writes.
        QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
    } else if (fault == QLatin1String("module")) {
        opener = [](const RecordOptions& options) {
            // A loader whose record module path leads to no file, so OpenQuizRecord cannot load
            // the module.
            ModuleLoader modules(QCoreApplication::applicationDirPath());
            modules.setPath(RecordModuleFile(), QStringLiteral("/nonexistent/libquavelet_record.so"));
            return OpenQuizRecord(modules, options);
        };
    } else if (fault == QLatin1String("other version")) {
        opener = [](const RecordOptions& options) {
            ModuleLoader modules(QCoreApplication::applicationDirPath());
            // The module path is set to a build of another interface version.
            modules.setPath(RecordModuleFile(), QStringLiteral(QUAVELET_OTHER_VERSION_MODULE_FILE));
            return OpenQuizRecord(modules, options);
        };
    }
    // The recorder is put in only after the fault, so the fault is in place before it is first
    // used.
    useRecorder(folder, opener);

    form->actBeginClick();
    // In the full case the record must open cleanly first; only then does the filler take the rest
    // of the disk.
    if (fault == QLatin1String("full")) {
        // The record opened; now the disk fills up under the quiz.
        QVERIFY(told.isEmpty());
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // 4096-byte blocks until a write falls short or a flush fails, that is until the file
        // system is full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Every note answered right: 20 × 10 = 200 points, whatever the record did.
    for (int n = 0; n < NotesPerQuiz; ++n)
        form->CheckAnswer(rightLetterCode());
    // The quiz went on to its end with every point, and the player was told
    // once, even over a second quiz.
    QCOMPARE(form->Session.state().Score, 200);
    QVERIFY(!form->Session.state().QuizRunning);
    // A second whole quiz; the reason must not be told again.
    playQuiz();
    QCOMPARE(form->Session.state().Score, 200);
    QCOMPARE(told, QStringList{why});
    QVERIFY2(fitsTheBar(why), qPrintable(why));
    // With no record to compare against, the summary gives the points and names no best.
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("20 of 20 right: 200 points"));
    if (fault == QLatin1String("newer")) {
        // A newer file is left exactly as it was.
        int version = 0;
        sqlite3_exec(
            holder, "PRAGMA user_version",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = atoi(values[0]);
                return 0;
            },
            &version, nullptr);
        QCOMPARE(version, 99);
    }
    if (fault == QLatin1String("link") || fault == QLatin1String("log link")) {
        // Nothing was added to the other program's database, and its
        // journal was not changed.
        int tables = 0;
        // sqlite_master must still list their one table only.
        sqlite3_exec(
            holder, "SELECT COUNT(*) FROM sqlite_master",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = atoi(values[0]);
                return 0;
            },
            &tables, nullptr);
        QCOMPARE(tables, 1);
        // No log was made beside other.db.
        QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("other.db-wal"))));
    }
}

void TestRecord::modulesAreCheckedBeforeUse_data() {
    QTest::addColumn<QString>("file"); // "@" stands for the test's folder
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("why"); // a part of the reason given
    // The module built with the program loads with no failure.
    QTest::newRow("the record module") << QStringLiteral(QUAVELET_RECORD_MODULE_FILE)
                                       << int(ModuleEntry::Failure::None) << QString();
    // The other version's reason names the interface it is built for and the one this program
    // needs.
    QTest::newRow("a module of another version")
        << QStringLiteral(QUAVELET_OTHER_VERSION_MODULE_FILE) << int(ModuleEntry::Failure::OtherVersion)
        << QStringLiteral("is built for quavelet.record/0; this program needs ") + QLatin1String(RecordInterface);
    QTest::newRow("no such file") << QStringLiteral("@/missing.so") << int(ModuleEntry::Failure::Missing)
                                  << QStringLiteral("is missing");
    // A pipe counts as missing, as no file at all does.
    QTest::newRow("a pipe in the module's place")
        << QStringLiteral("@/pipe.so") << int(ModuleEntry::Failure::Missing) << QStringLiteral("is missing");
    // A text file is found but cannot be loaded; the reason names the file.
    QTest::newRow("a file that is no library")
        << QStringLiteral("@/text.so") << int(ModuleEntry::Failure::NotLoadable) << QStringLiteral("text.so");
}

// The loader reads a module's interface before anything else of it; the
// module of another version would end the test if it were called.
void TestRecord::modulesAreCheckedBeforeUse() {
    QFETCH(QString, file);
    QFETCH(int, failure);
    QFETCH(QString, why);
    // Both spoiled files are made for every row, each time in a fresh folder.
    QCOMPARE(::mkfifo(QFile::encodeName(m_folder->filePath(QStringLiteral("pipe.so"))).constData(), 0600), 0);
    QFile text(m_folder->filePath(QStringLiteral("text.so")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a library\n");
    text.close();
    ModuleLoader modules(QCoreApplication::applicationDirPath());
    // '@' in the row becomes the test folder.
    modules.setPath(RecordModuleFile(), file.replace(u'@', m_folder->path()));
    // load is given the module's file, the interface it must declare and the entry point to look
    // up.
    const ModuleEntry loaded = modules.load(RecordModuleFile(), RecordInterface, RecordEntryPoint);
    QCOMPARE(int(loaded.failure), failure);
    // A ModuleEntry tests true only when nothing failed.
    QCOMPARE(bool(loaded), failure == int(ModuleEntry::Failure::None));
    QVERIFY2(loaded.whyNot.contains(why), qPrintable(loaded.whyNot));
    // Only a module that loaded is called.
    if (!loaded)
        return;
    RecordOpening opening;
    const RecordOptions options{m_folder->path(), 0, false};
    // The entry point takes the options and fills opening through pointers; the record must then
    // open in the test folder.
    loaded.as<RecordOpenFunction>()(&options, &opening);
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
}

void TestRecord::damagedFileIsKeptAside_data() {
    QTest::addColumn<QByteArray>("damage");
    // Plain text at the record's path.
    QTest::newRow("not a database") << QByteArray("These are my notes, not a database.\n");
    // The strings of this row and the next only choose how a real record is damaged.
    QTest::newRow("damaged header") << QByteArray("SQLite format 3");
    QTest::newRow("damaged pages") << QByteArray("pages");
}

void TestRecord::damagedFileIsKeptAside() {
    QFETCH(QByteArray, damage);
    if (damage == "SQLite format 3" || damage == "pages") {
        // A real record with one quiz, then damaged.
        {
            RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
            QVERIFY(opening.record);
            // 200 quizzes make the file longer than two 4096-byte pages, which the pages case
            // checks below.
            for (int i = 0; i < 200; ++i)
                QVERIFY(opening.record->beginQuiz(QuizSetup{QDateTime::currentDateTimeUtc(), TInputType::itGuitar,
                                                            TStaffChoice::scAll, false, 5}));
        }
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == "pages") {
            // Every page after the first overwritten with noise.
            QVERIFY(file.size() > 8192);
            // From the second page to the end of the file, every byte is written over.
            file.seek(4096);
            file.write(QByteArray(int(file.size()) - 4096, '\x5a'));
        } else {
            // The first 16 bytes of the file, the start of its header, are zeroed.
            file.write(QByteArray(16, '\0'));
        }
    } else {
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damage);
    }
    // The damaged bytes as they lie on disk, to be found unchanged in the file set aside.
    QFile written(dbPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    written.close();

    useRecorder(m_folder->path());
    // The quiz goes on while the record is replaced, and one line tells what happened.
    playQuiz();
    QCOMPARE(told, QStringList{QStringLiteral("Record damaged: kept aside, new one begun")});
    QVERIFY2(fitsTheBar(told.first()), qPrintable(told.first()));
    // The new record holds the quiz; the damaged file lies beside it as it was.
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("20 of 20 right, best 200. Game > Progress"));
    // Only files named after the record with .damaged- and a suffix count as set aside.
    QStringList aside = QDir(m_folder->path()).entryList({QStringLiteral("record.sqlite.damaged-*")}, QDir::Files);
    // Its log, if one was left, went with it.
    aside.removeIf([](const QString& name) { return name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm")); });
    QCOMPARE(aside.size(), 1);
    QFile kept(m_folder->filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    // A later opening finds the new record sound, sets nothing aside and holds the one quiz.
    RecordOpening reopened = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY(reopened.record && reopened.setAside.isEmpty());
    QCOMPARE(reopened.record->quizzes({}).size(), std::size_t(1));
}

namespace {
// A record whose answers fail as on a file found damaged under a quiz.
class DamagedUnderfoot final : public QuizRecord {
public:
    // Every quiz begins with id 1, but no answer can be kept; the other calls report success or
    // nothing found.
    std::optional<std::int64_t> beginQuiz(const QuizSetup&) override { return 1; }
    bool recordAnswer(std::int64_t, const AnswerRow&) override { return false; }
    bool endQuiz(std::int64_t, const QDateTime&, int, bool) override { return true; }
    bool clearHistory() override { return true; }
    std::vector<QuizRow> quizzes(const QuizFilter&) const override { return {}; }
    std::vector<NoteTally> noteTallies(const QuizFilter&) const override { return {}; }
    std::vector<NoteTally> recentTallies(TInputType, int) const override { return {}; }
    Totals totals(const QuizFilter&) const override { return {}; }
    std::vector<BestScore> bestScores() const override { return {}; }
    std::optional<int> bestScore(const QuizSetup&) const override { return std::nullopt; }
    std::optional<QuizWithAnswers> lastQuiz() const override { return std::nullopt; }
    bool forEachAnswer(const std::function<bool(const AnswerWithQuiz&)>&) const override { return true; }
    // The reason the recorder's notice carries.
    QString lastError() const override { return QStringLiteral("file is damaged"); }
    // Reports damage found, so the next opening is asked to read every page.
    bool foundDamage() const override { return true; }
    QString filePath() const override { return QString(); }
};
} // namespace

void TestRecord::damageFoundLaterIsCheckedOnReopening() {
    // The first opening reads only the newest rows; once a write finds the
    // file damaged, the next opening reads every page, and so sets it aside.
    std::vector<bool> wholeChecks;
    // The opener notes each call's checkEveryPage; the first call gets DamagedUnderfoot, every
    // later one fails with "disk error".
    useRecorder(m_folder->path(), [&](const RecordOptions& options) {
        wholeChecks.push_back(options.checkEveryPage);
        RecordOpening opening;
        if (wholeChecks.size() == 1)
            opening.record = std::make_unique<DamagedUnderfoot>();
        else
            opening.whyNot = QStringLiteral("disk error");
        return opening;
    });
    // Three quizzes: the first uses the damaged record, and each of the next two opens again.
    playQuiz();
    playQuiz();
    playQuiz();
    // Only the first opening skipped the full check; after damage was reported, each reopening
    // asked for every page.
    QCOMPARE(wholeChecks, (std::vector<bool>{false, true, true}));
    // Only the first failure was told; the later "disk error" openings added nothing.
    QCOMPARE(told, QStringList{QStringLiteral("Progress not saved: file is damaged")});
}

void TestRecord::noticeOutlastsTheClosedMenu() {
    // The window's own recorder, which finds no record module beside a test
    // program: a quiz begun from the Game menu, as the menu closes first.
    Q_EMIT form->Menu.mnuGame->aboutToHide();
    // aboutToHide went out just before, as when the menu closes before its action runs.
    form->Menu.miBeginQuiz->trigger();
    QVERIFY(form->Session.state().QuizRunning);
    // Lets queued work run, which must not clear the notice.
    QCoreApplication::processEvents();
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("Progress not saved: database module missing"));
}

void TestRecord::firstSchemaIsBroughtForward() {
    // A file as the first version of the record wrote it: no answer times,
    // no running sums, and a quiz that never ended.
    sqlite3* db = nullptr;
    // sqlite3_open makes the file, which the script below fills in the first schema.
    QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &db), SQLITE_OK);
    const char* firstSchema = R"sql(
        PRAGMA journal_mode = WAL;
        CREATE TABLE quizzes (id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL, ended_ms INTEGER,
            input_type INTEGER NOT NULL, staff_choice INTEGER NOT NULL, full_range INTEGER NOT NULL,
            level INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0, completed INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE answers (quiz_id INTEGER NOT NULL REFERENCES quizzes(id) ON DELETE CASCADE,
            position INTEGER NOT NULL, note_index INTEGER NOT NULL, step INTEGER NOT NULL,
            string INTEGER NOT NULL, fret INTEGER NOT NULL, answer_code INTEGER NOT NULL,
            verdict INTEGER NOT NULL, seconds_left INTEGER NOT NULL, points INTEGER NOT NULL,
            answered_ms INTEGER NOT NULL, PRIMARY KEY (quiz_id, position)) WITHOUT ROWID;
        PRAGMA user_version = 1;
        INSERT INTO quizzes VALUES (1, 1000, 2000, 0, 2, 0, 4, 19, 0);
        INSERT INTO answers VALUES (1, 1, 3, 13, 0, -1, 13, 0, 10, 10, 1100);
        INSERT INTO answers VALUES (1, 2, 4, 10, 0, -1, 103, 1, 7, 0, 1200);
        INSERT INTO answers VALUES (1, 3, 3, 13, 0, -1, 13, 0, 9, 9, 1300);
        INSERT INTO quizzes VALUES (2, 3000, NULL, 2, 0, 0, 1, 0, 0);
        INSERT INTO answers VALUES (2, 1, 0, 21, 1, 0, 21, 0, 11, 10, 3100);
        INSERT INTO answers VALUES (2, 2, 1, 18, 2, 0, -1, 3, -1, 0, 3200);
    )sql";
    // Quiz 1 holds three answers, two of them right, with score 19; quiz 2 never ended and holds
    // two answers.
    QCOMPARE(sqlite3_exec(db, firstSchema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    QuizRecord& record = *opening.record;
    const std::vector<QuizRow> quizzes = record.quizzes({});
    QCOMPARE(quizzes.size(), std::size_t(2));
    // Counts the first schema did not keep are worked out from the answers on opening.
    QCOMPARE(quizzes[0].answered, 3);
    QCOMPARE(quizzes[0].right, 2);
    QCOMPARE(quizzes[0].score, 19);
    // The quiz that never ended reads as ended early with its answers' points.
    QVERIFY(!quizzes[1].ended);
    QCOMPARE(quizzes[1].completed, false);
    // 10 + 0 from its two answers, though its score column holds 0.
    QCOMPARE(quizzes[1].score, 10);
    QCOMPARE(quizzes[1].answered, 2);

    // The letters filter keeps quiz 1 only: note 3 twice and note 4 once.
    const std::vector<NoteTally> tallies = record.noteTallies(QuizFilter{TInputType::itNoteButtons, {}, {}, {}, false, {}});
    QCOMPARE(tallies.size(), std::size_t(2));
    QCOMPARE(tallies[0].noteIndex, 3);
    QCOMPARE(tallies[0].asked, 2);
    QCOMPARE(tallies[0].right, 2);
    QCOMPARE(tallies[0].averageMs, 2500.0); // two and three seconds, from the countdown
    const Totals totals = record.totals({});
    QCOMPARE(totals.answers, 5);
    QCOMPARE(totals.right, 3);
    // Times come from the countdown at 12 seconds a note: 12 - 10, 12 - 7 and 12 - 9 for quiz 1,
    // then 12 - 11 and an out-of-time -1, counted as 13, for quiz 2.
    QCOMPARE(totals.averageMs, (2000 + 5000 + 3000 + 1000 + 13000) / 5.0);

    // And the new version writes on: the quiz that never ended can be ended.
    QVERIFY(record.recordAnswer(2, AnswerRow{3, 2, 16, 3, 0, 16, AnswerVerdict::Right, 12, 10, 0, QDateTime::currentDateTimeUtc()}));
    // 10 + 10 = 20 once the new answer is in.
    QCOMPARE(record.quizzes({})[1].score, 20);
}

// The second schema: foreign keys off and quiz ids given out again. A quiz
// cleared while it ran left answers with no quiz (id 7), and quiz 2, begun
// after the clearing under the id of the quiz cleared, found its places 3 to
// 5 taken by that quiz's later answers.
void TestRecord::secondSchemaLosesOnlyStrayAnswers() {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &db), SQLITE_OK);
    const char* secondSchema = R"sql(
        PRAGMA journal_mode = WAL;
        CREATE TABLE quizzes (id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL, ended_ms INTEGER,
            input_type INTEGER NOT NULL, staff_choice INTEGER NOT NULL, full_range INTEGER NOT NULL,
            level INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0, completed INTEGER NOT NULL DEFAULT 0,
            answered INTEGER NOT NULL DEFAULT 0, right_count INTEGER NOT NULL DEFAULT 0,
            answer_ms_total INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE answers (quiz_id INTEGER NOT NULL REFERENCES quizzes(id) ON DELETE CASCADE,
            position INTEGER NOT NULL, note_index INTEGER NOT NULL, step INTEGER NOT NULL,
            string INTEGER NOT NULL, fret INTEGER NOT NULL, answer_code INTEGER NOT NULL,
            verdict INTEGER NOT NULL, seconds_left INTEGER NOT NULL, points INTEGER NOT NULL,
            answered_ms INTEGER NOT NULL, answer_ms INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (quiz_id, position)) WITHOUT ROWID;
        CREATE TABLE note_tallies (input_type INTEGER NOT NULL, staff_choice INTEGER NOT NULL,
            level INTEGER NOT NULL, note_index INTEGER NOT NULL, step INTEGER NOT NULL, string INTEGER NOT NULL,
            fret INTEGER NOT NULL, asked INTEGER NOT NULL, right_count INTEGER NOT NULL,
            answer_ms_total INTEGER NOT NULL,
            PRIMARY KEY (input_type, staff_choice, level, note_index, step, string, fret)) WITHOUT ROWID;
        CREATE INDEX quizzes_by_kind ON quizzes (input_type, staff_choice, level, completed, score);
        CREATE INDEX quizzes_by_start ON quizzes (started_ms);
        PRAGMA user_version = 2;
        INSERT INTO quizzes VALUES (1, 1000, 9000, 0, 0, 0, 2, 20, 0, 2, 2, 3000);
        INSERT INTO answers VALUES (1, 1, 0, 12, 0, -1, 12, 0, 11, 10, 2000, 1000);
        INSERT INTO answers VALUES (1, 2, 2, 14, 0, -1, 14, 0, 10, 10, 4000, 2000);
        INSERT INTO quizzes VALUES (2, 50000, NULL, 1, 0, 0, 3, 20, 0, 2, 2, 2000);
        INSERT INTO answers VALUES (2, 1, 3, 15, 0, -1, 15, 0, 11, 10, 51000, 1000);
        INSERT INTO answers VALUES (2, 2, 4, 16, 0, -1, 16, 0, 11, 10, 52000, 1000);
        INSERT INTO answers VALUES (2, 3, 5, 17, 0, -1, 17, 0, 11, 10, 31000, 1000);
        INSERT INTO answers VALUES (2, 4, 6, 18, 0, -1, 18, 0, 11, 10, 32000, 1000);
        INSERT INTO answers VALUES (2, 5, 6, 18, 0, -1, 19, 1, 11, 0, 33000, 1000);
        INSERT INTO answers VALUES (7, 4, 1, 12, 0, -1, 12, 0, 11, 10, 40000, 1000);
        INSERT INTO answers VALUES (7, 5, 1, 12, 0, -1, 12, 0, 11, 10, 41000, 1000);
        INSERT INTO note_tallies VALUES (0, 0, 2, 0, 12, 0, -1, 1, 1, 1000), (0, 0, 2, 2, 14, 0, -1, 1, 1, 2000),
            (1, 0, 3, 3, 15, 0, -1, 1, 1, 1000), (1, 0, 3, 4, 16, 0, -1, 1, 1, 1000);
    )sql";
    // Quiz 2's places 3 to 5 carry answered_ms of 31000 to 33000, before its start at 50000, and
    // quiz 7 has no row in quizzes.
    QCOMPARE(sqlite3_exec(db, secondSchema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    QuizRecord& record = *opening.record;
    // Every quiz and every answer of a quiz that is there, as it was.
    const std::vector<QuizRow> quizzes = record.quizzes({});
    QCOMPARE(quizzes.size(), std::size_t(2));
    // Both quizzes keep their ids and their own rows.
    QCOMPARE(quizzes[0].id, 1);
    QCOMPARE(quizzes[0].score, 20);
    QVERIFY(quizzes[0].ended);
    QCOMPARE(quizzes[1].id, 2);
    QCOMPARE(quizzes[1].answered, 2);
    std::vector<std::pair<std::int64_t, int>> kept;
    QVERIFY(record.forEachAnswer([&](const AnswerWithQuiz& row) {
        kept.emplace_back(row.quiz.id, row.answer.position);
        return true;
    }));
    // The stray rows are gone; quiz 1's two answers and quiz 2's first two stay, in quiz and place
    // order.
    QCOMPARE(kept, (std::vector<std::pair<std::int64_t, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    QCOMPARE(record.totals({}).answers, 4);
    // The four kept tallies stay as they were.
    QCOMPARE(record.noteTallies({}).size(), std::size_t(4));

    // Quiz 2 goes on where it stopped, which the stray answers had blocked.
    QVERIFY2(record.recordAnswer(2, AnswerRow{3, 5, 17, 0, -1, 17, AnswerVerdict::Right, 11, 10, 1000,
                                              QDateTime::currentDateTimeUtc()}),
             qPrintable(record.lastError()));
    // No answer can be kept for a quiz that is not there, and no id comes
    // back, also after the history is cleared.
    QVERIFY(!record.recordAnswer(7, AnswerRow{6, 1, 12, 0, -1, 12, AnswerVerdict::Right, 11, 10, 1000,
                                              QDateTime::currentDateTimeUtc()}));
    const auto begin = [&] {
        return record.beginQuiz(QuizSetup{QDateTime::currentDateTimeUtc(), TInputType::itNoteButtons,
                                          TStaffChoice::scTreble, false, 1});
    };
    // A new id lies above both kept ones.
    const std::optional<std::int64_t> third = begin();
    QVERIFY(third && *third > 2);
    QVERIFY(record.clearHistory());
    // After clearing, ids still climb past the last one given.
    const std::optional<std::int64_t> fourth = begin();
    QVERIFY(fourth && *fourth > *third);
}

// The third schema kept no time per note: every quiz until then had 12
// seconds a note.
void TestRecord::thirdSchemaTakesTheTimePerNote() {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dbPath()).constData(), &db), SQLITE_OK);
    const char* thirdSchema = R"sql(
        PRAGMA journal_mode = WAL;
        CREATE TABLE quizzes (id INTEGER PRIMARY KEY AUTOINCREMENT, started_ms INTEGER NOT NULL, ended_ms INTEGER,
            input_type INTEGER NOT NULL, staff_choice INTEGER NOT NULL, full_range INTEGER NOT NULL,
            level INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0, completed INTEGER NOT NULL DEFAULT 0,
            answered INTEGER NOT NULL DEFAULT 0, right_count INTEGER NOT NULL DEFAULT 0,
            answer_ms_total INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE answers (quiz_id INTEGER NOT NULL REFERENCES quizzes(id) ON DELETE CASCADE,
            position INTEGER NOT NULL, note_index INTEGER NOT NULL, step INTEGER NOT NULL,
            string INTEGER NOT NULL, fret INTEGER NOT NULL, answer_code INTEGER NOT NULL,
            verdict INTEGER NOT NULL, seconds_left INTEGER NOT NULL, points INTEGER NOT NULL,
            answered_ms INTEGER NOT NULL, answer_ms INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (quiz_id, position)) WITHOUT ROWID;
        CREATE TABLE note_tallies (input_type INTEGER NOT NULL, staff_choice INTEGER NOT NULL,
            level INTEGER NOT NULL, note_index INTEGER NOT NULL, step INTEGER NOT NULL, string INTEGER NOT NULL,
            fret INTEGER NOT NULL, asked INTEGER NOT NULL, right_count INTEGER NOT NULL,
            answer_ms_total INTEGER NOT NULL,
            PRIMARY KEY (input_type, staff_choice, level, note_index, step, string, fret)) WITHOUT ROWID;
        CREATE INDEX quizzes_by_kind ON quizzes (input_type, staff_choice, level, completed, score);
        CREATE INDEX quizzes_by_start ON quizzes (started_ms);
        PRAGMA user_version = 3;
        INSERT INTO quizzes VALUES (1, 1000, 9000, 0, 0, 0, 2, 150, 1, 20, 15, 40000);
        INSERT INTO answers VALUES (1, 1, 0, 12, 0, -1, 12, 0, 11, 10, 2000, 1000);
        INSERT INTO note_tallies VALUES (0, 0, 2, 0, 12, 0, -1, 1, 1, 1000);
    )sql";
    QCOMPARE(sqlite3_exec(db, thirdSchema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    QuizRecord& record = *opening.record;
    const std::vector<QuizRow> quizzes = record.quizzes({});
    QCOMPARE(quizzes.size(), std::size_t(1));
    // A migrated quiz takes 12 seconds a note.
    QCOMPARE(quizzes[0].setup.secondsPerNote, 12);
    QCOMPARE(quizzes[0].score, 150);
    // A setup left at its default time per note finds the migrated quiz's 150.
    QuizSetup setup{QDateTime::currentDateTimeUtc(), TInputType::itNoteButtons, TStaffChoice::scTreble, false, 2};
    QCOMPARE(record.bestScore(setup), std::optional<int>(150));
    // Thirty seconds a note is another kind, with no quiz.
    setup.secondsPerNote = 30;
    QCOMPARE(record.bestScore(setup), std::nullopt);
    QCOMPARE(record.noteTallies({}).size(), std::size_t(1));
    // A quiz of another time is kept as such.
    setup.secondsPerNote = NoTimeLimit;
    // A quiz with no limit keeps NoTimeLimit when read back, and a filter on it finds just that
    // quiz.
    const std::optional<std::int64_t> id = record.beginQuiz(setup);
    QVERIFY2(id, qPrintable(record.lastError()));
    QVERIFY(record.endQuiz(*id, QDateTime::currentDateTimeUtc(), 0, true));
    QCOMPARE(record.quizzes({})[1].setup.secondsPerNote, NoTimeLimit);
    QuizFilter untimed;
    untimed.secondsPerNote = NoTimeLimit;
    QCOMPARE(record.quizzes(untimed).size(), std::size_t(1));
}

void TestRecord::eachTimePerNoteIsAKindOfItsOwn() {
    useRecorder(m_folder->path());
    // A perfect quiz at 12 seconds, then slower ones at 30 seconds and with
    // no limit: each is the best of its own kind.
    const auto summary = [this] { return form->sbHints->currentMessage(); };
    playQuiz();
    QCOMPARE(summary(), QStringLiteral("20 of 20 right, best 200. Game > Progress"));
    // Item 2 of the time-limit menu gives 30 seconds a note and item 3 no limit, as the times read
    // back below show.
    form->Menu.miTimeLimit[2]->trigger();
    // 25 ticks of 30 seconds leave 5 a note: 20 × 5 = 100.
    playQuiz(25);
    QCOMPARE(summary(), QStringLiteral("20 of 20 right, best 100. Game > Progress"));
    form->Menu.miTimeLimit[3]->trigger();
    // With no limit every right answer earns MaxNotePoints, 200 in all, though the ticks ran.
    playQuiz(25);
    QCOMPARE(summary(), QStringLiteral("20 of 20 right, best 200. Game > Progress"));
    form->Menu.miTimeLimit[2]->trigger();
    // 28 ticks leave 2 seconds a note, 40 points, so 100 stays the best at 30 seconds.
    playQuiz(28);
    QCOMPARE(summary(), QStringLiteral("20 of 20 right, best 100. Game > Progress"));

    // The record the window's recorder has open.
    QuizRecord& record = *form->Recorder->record();
    const std::vector<QuizRow> quizzes = record.quizzes({});
    QCOMPARE(quizzes.size(), std::size_t(4));
    std::vector<int> times;
    for (const QuizRow& quiz : quizzes)
        times.push_back(quiz.setup.secondsPerNote);
    QCOMPARE(times, (std::vector<int>{12, 30, NoTimeLimit, 30}));
    std::vector<std::pair<int, int>> bests;
    for (const BestScore& best : record.bestScores())
        bests.emplace_back(best.secondsPerNote, best.score);
    // Sorted, NoTimeLimit comes before 12, so it is the smallest of the three values.
    std::sort(bests.begin(), bests.end());
    QCOMPARE(bests, (std::vector<std::pair<int, int>>{{NoTimeLimit, 200}, {12, 200}, {30, 100}}));
    // The points of a right answer were the seconds left, at most 10.
    QVERIFY(record.forEachAnswer([](const AnswerWithQuiz& row) {
        if (row.quiz.setup.secondsPerNote == NoTimeLimit)
            return row.answer.points == MaxNotePoints;
        // With 12 seconds and no ticks, 12 seconds left gives min(12, 10) = 10 points.
        return row.answer.points == std::min(row.answer.secondsLeft, MaxNotePoints);
    }));
}

void TestRecord::keepingAsideNeverWritesThroughALink() {
    {
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("These are my notes, not a database.\n");
    }
    // A link that leads nowhere at every name the damaged file could be
    // given over the next seconds, pointing outside the folder.
    QTemporaryDir outside;
    const QString lure = outside.filePath(QStringLiteral("copied"));
    const QDateTime now = QDateTime::currentDateTime();
    // Thirty links, one for each second from now, named as a set-aside copy would be with a
    // local-time stamp, all leading to copied, which does not exist, in another folder.
    for (int second = 0; second < 30; ++second) {
        const QString stamp = now.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QCOMPARE(::symlink(QFile::encodeName(lure).constData(),
                           QFile::encodeName(dbPath() + QStringLiteral(".damaged-") + stamp).constData()),
                 0);
    }
    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    // The text file was set aside and a new record begun.
    QVERIFY(!opening.setAside.isEmpty());
    // copied still does not exist, so nothing was written through any link.
    QVERIFY(!QFileInfo::exists(lure));
    const QFileInfo aside(opening.setAside);
    // The file set aside is a real file, not a link, in the test folder itself.
    QVERIFY(aside.isFile() && !aside.isSymLink());
    QCOMPARE(aside.absolutePath(), m_folder->path());
    QFile kept(opening.setAside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("These are my notes, not a database.\n"));
}

// A record whose last writer was killed is handed over at once; every page
// is read in the background, and damage found there moves the file aside at
// the next quiz.
void TestRecord::damageFoundAfterAnUncleanCloseIsKeptAside() {
    {
        RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
        QVERIFY(opening.record);
        // 3000 quizzes make the file over 40 pages, so a page in the middle holds none of the
        // newest rows.
        for (int i = 0; i < 3000; ++i)
            QVERIFY(opening.record->beginQuiz(QuizSetup{QDateTime::currentDateTimeUtc(), TInputType::itGuitar,
                                                        TStaffChoice::scAll, false, 5}));
    }
    // A page in the middle of the file overwritten with noise: the newest
    // rows, at the tables' ends, still read.
    {
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 40 * 4096);
        // Half the page count, times 4096, is a page boundary in the middle: 50 pages give offset
        // 25 × 4096.
        file.seek(file.size() / 4096 / 2 * 4096);
        file.write(QByteArray(4096, '\x5a'));
    }
    // The log a killed writer leaves beside it.
    {
        // An empty log file beside the record.
        QFile log(dbPath() + QStringLiteral("-wal"));
        QVERIFY(log.open(QIODevice::WriteOnly));
    }
    useRecorder(m_folder->path());
    form->actBeginClick();
    // Nothing is told as the quiz begins, though the file is damaged.
    QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
    QuizRecord* first = form->Recorder->record();
    QVERIFY(first);
    // Up to 20 seconds for the reading of every page to report the damage.
    QTRY_VERIFY_WITH_TIMEOUT(first->foundDamage(), 20000);
    // The running quiz is finished on the record found damaged.
    while (form->Session.running())
        form->CheckAnswer(rightLetterCode());
    // The next quiz's opening sets the file aside.
    playQuiz();
    QCOMPARE(told, QStringList{QStringLiteral("Record damaged: kept aside, new one begun")});
    // The pattern keeps only the file set aside, not a -wal or -shm beside it.
    QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral("record.sqlite.damaged-*")}, QDir::Files).filter(
                 QRegularExpression(QStringLiteral("damaged-[0-9-]+$"))).size(), 1);
}

void TestRecord::relativeDataHomeIsIgnored_data() {
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("folder");
    // Relative values, plain or starting with a dot, fall back to .local/share under HOME; an
    // absolute one is used as it is, with '@' for the test folder.
    QTest::newRow("relative: ignored") << "relative/data" << "@/.local/share/";
    QTest::newRow("dot-relative: ignored") << "./data" << "@/.local/share/";
    QTest::newRow("absolute: used") << "@/elsewhere" << "@/elsewhere/";
}

void TestRecord::relativeDataHomeIsIgnored() {
    QFETCH(QString, dataHome);
    QFETCH(QString, folder);
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // HOME and XDG_DATA_HOME are put back when the case ends, however it ends.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
    });
    qputenv("HOME", QFile::encodeName(m_folder->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.replace(u'@', m_folder->path())));
    // The folder is the data home, a slash, and the application's name.
    QCOMPARE(DefaultRecordFolder(), folder.replace(u'@', m_folder->path()) + QCoreApplication::applicationName());
}

void TestRecord::recentRecordAndClearing() {
    RecordOpening opening = SqliteRecord::open(RecordOptions{m_folder->path(), 0});
    QVERIFY(opening.record);
    QuizRecord& record = *opening.record;
    // Piano quizzes answering note 4 wrong, then note 6 right twice; between
    // them a letters quiz and a piano quiz with no answer at all.
    const auto quiz = [&](TInputType type, const std::vector<std::pair<int, bool>>& answers) {
        const auto id = record.beginQuiz(QuizSetup{QDateTime::currentDateTimeUtc(), type, TStaffChoice::scTreble, false, 3});
        QVERIFY(id);
        int position = 0;
        // Each answer's step and code are 12 + note, with ten seconds left and ten points when
        // right.
        for (const auto& [note, right] : answers)
            QVERIFY(record.recordAnswer(*id, AnswerRow{++position, note, 12 + note, 0, -1, 12 + note,
                                                       right ? AnswerVerdict::Right : AnswerVerdict::WrongLetter,
                                                       10, right ? 10 : 0, 1000, QDateTime::currentDateTimeUtc()}));
    };
    quiz(TInputType::itPianoKeys, {{4, false}, {4, false}, {4, false}});
    quiz(TInputType::itPianoKeys, {{4, false}, {6, true}});
    quiz(TInputType::itNoteButtons, {{8, true}, {8, true}, {8, true}});
    quiz(TInputType::itPianoKeys, {});
    quiz(TInputType::itPianoKeys, {{6, true}});

    // The last three piano quizzes are the second, the empty fourth and the fifth, the letters
    // quiz not counting: note 4 once wrong, note 6 twice right.
    const std::vector<NoteTally> recent = record.recentTallies(TInputType::itPianoKeys, 3);
    QCOMPARE(recent.size(), std::size_t(2));
    QCOMPARE(recent[0].noteIndex, 4);
    QCOMPARE(recent[0].asked, 1);
    QCOMPARE(recent[0].right, 0);
    QCOMPARE(recent[1].noteIndex, 6);
    QCOMPARE(recent[1].asked, 2);
    QCOMPARE(recent[1].right, 2);
    QCOMPARE(int(recent[1].inputType), int(TInputType::itPianoKeys));
    // Over every piano quiz note 4 was asked 3 + 1 = 4 times.
    QCOMPARE(record.recentTallies(TInputType::itPianoKeys, 100).front().asked, 4);

    // Clearing empties quizzes, tallies, recent tallies and totals together.
    QVERIFY(record.clearHistory());
    QVERIFY(record.quizzes({}).empty());
    QVERIFY(record.noteTallies({}).empty());
    QVERIFY(record.recentTallies(TInputType::itPianoKeys, 100).empty());
    QCOMPARE(record.totals({}).answers, 0);
}

void TestRecord::killedInMidQuizKeepsEveryAnswer() {
    // Skipped where copies of the program cannot be run.
    const QString unavailable = ProgramCopies::unavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    // A private X server, so the program's windows and the keys typed stay inside it.
    XServer x;
    const QString failure = x.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    ProgramCopies copies(x);
    // The sandbox gives the program folders of its own; the record is sought under its data
    // folder.
    const ProgramSandbox sandbox;
    QVERIFY2(sandbox.failure().isEmpty(), qPrintable(sandbox.failure()));
    const QString top = sandbox.path();
    QProcess* copy = copies.start(sandbox.environment());
    // Waits for one window named Quavelet belonging to this copy's process.
    QTRY_COMPARE_WITH_TIMEOUT(x.windowsNamed(QStringLiteral("Quavelet"), copy->processId()).size(), 1, 20000);
    const QString window = x.windowsNamed(QStringLiteral("Quavelet"), copy->processId()).first();
    // Keys for the Game menu and its Begin item; the empty quiz row awaited below shows that a
    // quiz began.
    x.typeInto(window, {QStringLiteral("alt+g"), QStringLiteral("b")});

    // The database appears where the user's data lives.
    QString path;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // Searches every subfolder of data for RecordFileName until one appears.
            QDirIterator files(top + QStringLiteral("/data"), {QLatin1String(RecordFileName)}, QDir::Files,
                               QDirIterator::Subdirectories);
            path = files.hasNext() ? files.next() : QString();
            return !path.isEmpty();
        }(),
        20000);
    // The file appears while the program may still be writing its tables in
    // one transaction; on a busy machine that outlasts the record's short
    // wait for a lock, so it is asked again until the program lets go.
    const auto openRecord = [&] { return SqliteRecord::open(RecordOptions{QFileInfo(path).absolutePath(), 0}); };
    RecordOpening opening = openRecord();
    // Opens again every 50 ms for up to ten seconds, unless a file was set aside.
    for (QDeadlineTimer deadline(10000); !opening.record && opening.setAside.isEmpty() && !deadline.hasExpired();) {
        QTest::qWait(50);
        opening = openRecord();
    }
    QVERIFY2(opening.record, qPrintable(opening.whyNot));
    const auto answered = [&] {
        const std::vector<QuizRow> quizzes = opening.record->quizzes({});
        // -1 until the quiz row exists, then its count of answers.
        return quizzes.empty() ? -1 : quizzes.back().answered;
    };
    // A quiz row with no answer means the quiz has begun.
    QTRY_COMPARE_WITH_TIMEOUT(answered(), 0, 10000);

    // Five answers, each waited for; a wrong one's verdict box is closed.
    // The record says which answers were wrong: the box is mapped a moment
    // after the answer is kept, and a key typed before it shows would go
    // to a window the box blocks.
    const auto lastVerdict = [&] {
        // The verdict of the newest answer, found by walking them all; Right when there is none.
        AnswerVerdict verdict = AnswerVerdict::Right;
        opening.record->forEachAnswer([&](const AnswerWithQuiz& row) {
            verdict = row.answer.verdict;
            return true;
        });
        return verdict;
    };
    constexpr int Given = 5;
    for (int n = 1; n <= Given; ++n) {
        // "c" answers C; the count must reach n before the next key is typed.
        x.typeInto(window, {QStringLiteral("c")});
        QTRY_COMPARE_WITH_TIMEOUT(answered(), n, 10000);
        if (lastVerdict() != AnswerVerdict::Right) {
            QStringList boxes;
            // A wrong answer's box is found by its title, closed with Return, and its going
            // awaited.
            QTRY_VERIFY_WITH_TIMEOUT(
                !(boxes = x.windowsNamed(QStringLiteral("Information"), copy->processId())).isEmpty(), 10000);
            x.typeInto(boxes.first(), {QStringLiteral("Return")});
            QTRY_VERIFY_WITH_TIMEOUT(x.windowsNamed(QStringLiteral("Information"), copy->processId()).isEmpty(), 10000);
        }
    }
    // Killed, not closed, so the program ends with a crash exit and closes nothing cleanly.
    copy->kill();
    QVERIFY(copy->waitForFinished(5000));
    QCOMPARE(copy->exitStatus(), QProcess::CrashExit);

    // The test's own connection lets go before the file is opened again.
    opening.record.reset();
    RecordOpening after = SqliteRecord::open(RecordOptions{QFileInfo(path).absolutePath(), 0});
    QVERIFY(after.record);
    const std::vector<QuizRow> quizzes = after.record->quizzes({});
    QCOMPARE(quizzes.size(), std::size_t(1));
    QVERIFY(!quizzes[0].ended);
    QCOMPARE(quizzes[0].completed, false);
    QCOMPARE(quizzes[0].answered, Given);
    std::vector<int> positions;
    std::vector<int> codes;
    after.record->forEachAnswer([&](const AnswerWithQuiz& row) {
        positions.push_back(row.answer.position);
        codes.push_back(row.answer.answerCode);
        return true;
    });
    // Every answer kept the code of C, ForLetter(2), in places 1 to 5.
    QCOMPARE(codes, std::vector<int>(Given, AnswerCode::ForLetter(2)));
    QCOMPARE(positions, (std::vector<int>{1, 2, 3, 4, 5}));
}

// QTEST_MAIN makes the application object and runs every private slot above in declaration order,
// each case with init and cleanup around it.
QTEST_MAIN(TestRecord)
#include "tst_record.moc"
