// The quiz as the window shows it: each handler asks the quiz session, then
// draws what it says.
#include "Main.h"

#include "platform/MessageBoxes.h"

#include <QLabel>
#include <QScrollBar>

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
    NextNote();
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
    lblCount->setText(QString::number(SecondsPerNote));
    tmrCount->setEnabled(true);
}

void TFormQuavelet::ChooseNote() { Session.chooseNote(); }

void TFormQuavelet::CheckAnswer(int answerCode) {
    const QuizVerdict verdict = Session.answer(answerCode);
    if (!verdict.judged)
        return;
    if (verdict.message) {
        tmrCount->setEnabled(false);
        m_boxes.information(this, *verdict.message);
    } else {
        pnlScore->setText(QString::number(Session.state().Score));
    }
    NextNote();
}

void TFormQuavelet::tmrCountTimer() {
    const TickOutcome tick = Session.tick();
    if (tick.timeoutMessage) {
        tmrCount->setEnabled(false);
        m_boxes.information(this, *tick.timeoutMessage);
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
    ApplyCommandStates();
    tmrCount->setEnabled(false);
    sbLevel->setEnabled(true);
    lblCount->setText(QString());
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
    const bool close = m_boxes.confirm(this, CloseQuestion());
    if (Session.running())
        tmrCount->setEnabled(true);
    return close;
}
