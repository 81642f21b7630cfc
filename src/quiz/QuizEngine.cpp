#include "Main.h"

#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "record/QuizRecorder.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>

void TFormQuavelet::BuildNoteTable() { ::BuildNoteTable(NoteTable, FInputType); }

void TFormQuavelet::BeginQuiz() {
    Quiz.PoolSize = PoolSizeFor(Quiz.Level, FInputType);
    // During a quiz the player may switch between the letter buttons and the
    // piano, which share the note table, but not to or from the guitar.
    if (FInputType == TInputType::itGuitar) {
        actNoteButtons->setEnabled(false);
        actPianoKeys->setEnabled(false);
    } else {
        actGuitar->setEnabled(false);
    }
    if (!tbarNotes->isHidden())
        tbarNotes->setEnabled(true);
    else
        pnlInstrument->setEnabled(true);
    actTrebleNotes->setEnabled(false);
    actBassNotes->setEnabled(false);
    actAllNotes->setEnabled(false);
    actBeginQuiz->setChecked(true);
    actEndQuiz->setChecked(false);
    Quiz.QuizRunning = true;
    Quiz.NotesLeft = NotesPerQuiz;
    Quiz.Score = 0;
    pnlScore->setText(QStringLiteral("0"));
    sbLevel->setEnabled(false);
    Quiz.LastNoteIndex = -1;
    EnsureRecorder().quizBegun(FInputType, FStaffChoice, FFullRange, Quiz.Level);
    FWeakNotes.reset();
    if (PracticeWeakNotes && Recorder->record())
        FWeakNotes = WeakNoteWeights(Recorder->record()->recentTallies(FInputType, RecentAnswersForPractice));
    NextNote();
}

QuizRecorder& TFormQuavelet::EnsureRecorder() {
    if (!Recorder) {
        // Queued: a quiz begun from the Game menu would otherwise have its
        // notice replaced at once by the hint the closed menu leaves behind.
        Recorder = std::make_unique<QuizRecorder>([this](const QString& line) {
            QMetaObject::invokeMethod(this, [this, line] { ShowHint(line); }, Qt::QueuedConnection);
        });
    }
    return *Recorder;
}

void TFormQuavelet::NextNote() {
    EraseNote();
    if (Quiz.NotesLeft < 1) {
        EndQuiz();
        return;
    }
    --Quiz.NotesLeft;
    Quiz.SecondsLeft = SecondsPerNote;
    ChooseNote();
    DrawNote();
    lblCount->setText(QString::number(SecondsPerNote));
    tmrCount->setEnabled(true);
    Recorder->noteShown();
}

void TFormQuavelet::ChooseNote() {
    // Every admissible pool holds at least two entries, so the loop ends.
    RandomSource& random = RandomSource::global();
    if (FWeakNotes) {
        Quiz.NoteIndex = ChooseWeightedEntry(random, *FWeakNotes, Quiz.PoolSize, FInputType, FStaffChoice,
                                             Quiz.LastNoteIndex);
        Quiz.LastNoteIndex = Quiz.NoteIndex;
        return;
    }
    for (;;) {
        Quiz.NoteIndex = random.next(Quiz.PoolSize);
        if (!AdmissibleEntry(Quiz.NoteIndex, FInputType, FStaffChoice))
            continue;
        if (Quiz.NoteIndex == Quiz.LastNoteIndex)
            continue;
        break;
    }
    Quiz.LastNoteIndex = Quiz.NoteIndex;
}

void TFormQuavelet::CheckAnswer(int answerCode) {
    if (!IsAnswerCode(answerCode))
        return;
    const TNoteEntry& note = NoteTable[Quiz.NoteIndex];
    // Recorded before a verdict box opens: the player may end the program
    // from there.
    Recorder->answered(Quiz.NoteIndex, note, answerCode, Quiz.SecondsLeft);
    if (const auto message = WrongAnswerMessage(answerCode, note)) {
        tmrCount->setEnabled(false);
        MessageBoxes::current().information(this, *message);
    } else {
        Quiz.Score += PointsFor(Quiz.SecondsLeft);
        pnlScore->setText(QString::number(Quiz.Score));
    }
    NextNote();
}

void TFormQuavelet::tmrCountTimer() {
    --Quiz.SecondsLeft;
    if (Quiz.SecondsLeft < 0) {
        tmrCount->setEnabled(false);
        Recorder->answered(Quiz.NoteIndex, NoteTable[Quiz.NoteIndex], -1, Quiz.SecondsLeft);
        MessageBoxes::current().information(this, TimeoutMessage(NoteTable[Quiz.NoteIndex]));
        NextNote();
        return;
    }
    lblCount->setText(QString::number(Quiz.SecondsLeft));
}

void TFormQuavelet::EndQuiz() {
    EraseNote();
    // A quiz can end while the pointer is held on the instrument (a timeout
    // of the last note): the marker is erased before the selection is
    // dropped, or it would stay on the keys with nothing to erase it.
    ShowSelection(false);
    FSelection = -1;
    actNoteButtons->setEnabled(true);
    actPianoKeys->setEnabled(true);
    actGuitar->setEnabled(true);
    const bool staffChoices = FInputType != TInputType::itGuitar;
    actTrebleNotes->setEnabled(staffChoices);
    actBassNotes->setEnabled(staffChoices);
    actAllNotes->setEnabled(staffChoices);
    actBeginQuiz->setChecked(false);
    actEndQuiz->setChecked(true);
    Quiz.QuizRunning = false;
    tmrCount->setEnabled(false);
    sbLevel->setEnabled(true);
    lblCount->setText(QString());
    // Shown until the pointer brings another hint.
    if (const QString summary = Recorder ? Recorder->quizEnded(Quiz.Score) : QString(); !summary.isEmpty())
        ShowHint(summary);
}

void TFormQuavelet::actBeginClick() {
    if (!Quiz.QuizRunning)
        BeginQuiz();
}

void TFormQuavelet::actEndClick() {
    if (Quiz.QuizRunning)
        EndQuiz();
}

bool TFormQuavelet::FormClose() {
    if (!Quiz.QuizRunning)
        return true;
    // The countdown waits while the question is open, as it does for a
    // verdict: otherwise a time-out box would open over the question. Then
    // the note goes on with the seconds it had; the question ends no quiz,
    // whatever the answer.
    tmrCount->setEnabled(false);
    const bool close = MessageBoxes::current().confirm(this, CloseQuestion());
    if (Quiz.QuizRunning)
        tmrCount->setEnabled(true);
    return close;
}
