// The quiz as the window shows it: each handler asks the quiz session, then
// draws what it says.
#include "window/Main.h"

#include "controls/MessageBoxes.h"
#include "record/QuizRecorder.h"
#include "record/RecordModule.h"
#include "window/ProgressService.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>

void TFormQuavelet::BuildNoteTable() { Session.buildNoteTable(); }

void TFormQuavelet::BeginQuiz() {
    Session.begin();
    ApplyCommandStates();
    if (!tbarNotes->isHidden())
        tbarNotes->setEnabled(true);
    else
        pnlInstrument->setEnabled(true);
    pnlScore->setText(QStringLiteral("0"));
    sbLevel->setEnabled(false);
    EnsureRecorder().quizBegun(Session.inputType(), Session.staffChoice(), FFullRange, Session.state().Level,
                               Session.quizTimeLimit());
    ChooseWeakNotes();
    NextNote();
}

QuizRecorder& TFormQuavelet::EnsureRecorder() {
    if (!Recorder) {
        // Queued: a quiz begun from the Game menu would otherwise have its
        // notice replaced at once by the hint the closed menu leaves behind.
        Recorder = std::make_unique<QuizRecorder>(
            [this](const QString& line) {
                QMetaObject::invokeMethod(this, [this, line] { ShowHint(line); }, Qt::QueuedConnection);
            },
            QString(), [this](const RecordOptions& options) { return OpenQuizRecord(m_modules, options); });
    }
    return *Recorder;
}

void TFormQuavelet::ChooseWeakNotes() {
    // The weights are read once per quiz, from the record as it stood when
    // the quiz began; without practice or a record the session keeps its
    // even choice, draw for draw.
    FWeakNotes.reset();
    if (m_settings.PracticeWeakNotes && Recorder->record())
        FWeakNotes =
            WeakNoteWeights(Recorder->record()->recentTallies(Session.inputType(), RecentAnswersForPractice));
    if (!FWeakNotes) {
        Session.setNoteChooser({});
        return;
    }
    Session.setNoteChooser([weights = *FWeakNotes](RandomSource& random, const QuizState& state, TInputType inputType,
                                                   TStaffChoice staffChoice) {
        return ChooseWeightedEntry(random, weights, state.PoolSize, inputType, staffChoice, state.LastNoteIndex);
    });
}

void TFormQuavelet::NextNote() {
    // The note shown is erased from its own column, before the session moves
    // on to the next one.
    EraseNote();
    if (!Session.next()) {
        EndQuiz();
        return;
    }
    DrawNote();
    m_awaitingAnswer = true;
    // Without a time limit the panel shows no number and nothing ticks.
    if (Session.hasCountdown()) {
        lblCount->setText(QString::number(Session.state().SecondsLeft));
        tmrCount->setEnabled(true);
    } else {
        lblCount->setText(QString());
    }
    Recorder->noteShown();
}

void TFormQuavelet::ChooseNote() { Session.chooseNote(); }

void TFormQuavelet::giveAnswer(const Answer& answer) {
    if (Session.running())
        CheckAnswer(answer.code());
}

AnswerState TFormQuavelet::answerState() const {
    // A verdict box, with or without a countdown, stops the waiting; any
    // modal window (a device's own dialog among them) holds the window's
    // input.
    return AnswerState{Session.running(), m_awaitingAnswer, QApplication::activeModalWidget() != nullptr,
                       Session.inputType(), FFullRange};
}

void TFormQuavelet::CheckAnswer(int answerCode) {
    const QuizVerdict verdict = Session.answer(answerCode);
    if (!verdict.judged)
        return;
    m_awaitingAnswer = false;
    // The note is heard as its verdict is shown: a right answer's at once, a
    // wrong one's as the box naming the right note opens.
    SoundNote(verdict.note);
    // Recorded before a verdict box opens: the player may end the program
    // from there.
    Recorder->answered(verdict);
    if (!verdict.right()) {
        tmrCount->setEnabled(false);
        m_boxes.information(this, *verdict.message);
    } else {
        pnlScore->setText(QString::number(Session.state().Score));
    }
    NextNote();
}

void TFormQuavelet::tmrCountTimer() {
    // Without a time limit nothing counts down; the panel stays blank.
    if (!Session.hasCountdown())
        return;
    const TickOutcome tick = Session.tick();
    if (tick.timeout) {
        m_awaitingAnswer = false;
        tmrCount->setEnabled(false);
        SoundNote(tick.timeout->note);
        Recorder->answered(*tick.timeout);
        m_boxes.information(this, tick.timeout->message.value_or(QString()));
        NextNote();
        return;
    }
    lblCount->setText(QString::number(tick.secondsLeft));
}

void TFormQuavelet::EndQuiz() {
    EraseNote();
    // A quiz can end while the pointer is held on the instrument (a timeout
    // of the last note): the marker is erased before the selection is
    // dropped, or it would stay on the keys with nothing to erase it.
    ShowSelection(false);
    FSelection = -1;
    Session.end();
    m_awaitingAnswer = false;
    ApplyCommandStates();
    tmrCount->setEnabled(false);
    sbLevel->setEnabled(true);
    lblCount->setText(QString());
    // Shown until the pointer moves on to another hint or a menu shows one.
    if (const QString summary = Recorder ? Recorder->quizEnded(Session.state().Score, FWeakNotes.has_value()) : QString();
        !summary.isEmpty()) {
        ShowHint(summary);
        FSummaryHold = SummaryHold{QCursor::pos(), QApplication::widgetAt(QCursor::pos())};
    }
    // A quiz with answers is the progress window's last quiz from now on;
    // one ended before its first answer changes nothing there.
    if (Recorder && Recorder->answeredInQuiz() > 0) {
        if (m_progress)
            m_progress->quizEnded();
        else
            FLastQuizUnseen = true;
    }
}

void TFormQuavelet::actBeginClick() {
    if (!Session.running())
        BeginQuiz();
}

void TFormQuavelet::actEndClick() {
    if (Session.running())
        EndQuiz();
}

bool TFormQuavelet::FormClose() {
    if (!Session.running())
        return true;
    // The countdown waits while the question is open, as it does for a
    // verdict: otherwise a time-out box would open over the question. Then
    // the note goes on with the seconds it had; the question ends no quiz,
    // whatever the answer.
    tmrCount->setEnabled(false);
    const bool awaiting = m_awaitingAnswer;
    m_awaitingAnswer = false;
    const bool close = m_boxes.confirm(this, CloseQuestion());
    if (Session.running()) {
        m_awaitingAnswer = awaiting;
        if (Session.hasCountdown())
            tmrCount->setEnabled(true);
    }
    return close;
}
