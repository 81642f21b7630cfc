/*
 * Runs one quiz as plain data, with no display. The setters check levels and time limits, and
 * begin() resets the score and count and fixes the time limit for the whole quiz. The caller then
 * calls next() before each note and answer() or tick() while it is asked, and ends the quiz when
 * next() returns false.
 */
#include "quiz/QuizSession.h"

#include "quiz/RandomSource.h"

QuizSession::QuizSession(RandomSource& random) : m_random(&random) {}

bool QuizSession::setLevel(int level) {
    if (level < MinLevel || level > MaxLevel)
        return false;
    m_state.Level = level;
    return true;
}

bool QuizSession::setTimeLimit(int seconds) {
    if (!IsTimeLimitChoice(seconds))
        return false;
    m_timeLimit = seconds;
    return true;
}

void QuizSession::buildNoteTable() { BuildNoteTable(m_table, m_inputType); }

void QuizSession::begin() {
    m_state.PoolSize = PoolSizeFor(m_state.Level, m_inputType);
    m_state.QuizRunning = true;
    // The limit is copied here, so a setTimeLimit during a quiz only changes the next quiz.
    m_quizTimeLimit = m_timeLimit;
    m_state.NotesLeft = NotesPerQuiz;
    m_state.Score = 0;
    // -1 matches no entry, so the first note of a quiz may be any admissible entry.
    m_state.LastNoteIndex = -1;
}

bool QuizSession::next() {
    if (m_state.NotesLeft < 1)
        return false;
    --m_state.NotesLeft;
    // Without a limit the seconds left stand still at the most a right
    // answer can earn.
    m_state.SecondsLeft = hasCountdown() ? m_quizTimeLimit : MaxNotePoints;
    chooseNote();
    return true;
}

int QuizSession::drawCandidate() { return m_random->next(m_state.PoolSize); }

void QuizSession::chooseNote() {
    if (m_chooser) {
        // The chooser's index is taken as it stands; only the note asked before is updated from
        // it.
        m_state.NoteIndex = m_chooser(*m_random, m_state, m_inputType, m_staffChoice);
        m_state.LastNoteIndex = m_state.NoteIndex;
        return;
    }
    // Every admissible pool holds at least two entries, so the loop ends. A
    // draw the staff choice rules out counts as a repeat: it is drawn again.
    for (;;) {
        const int index = drawCandidate();
        if (!AdmissibleEntry(index, m_inputType, m_staffChoice))
            continue;
        if (index == m_state.LastNoteIndex)
            continue;
        m_state.NoteIndex = index;
        break;
    }
    m_state.LastNoteIndex = m_state.NoteIndex;
}

QuizVerdict QuizSession::answer(int answerCode) {
    QuizVerdict verdict;
    verdict.answerCode = answerCode;
    verdict.noteIndex = m_state.NoteIndex;
    verdict.secondsLeft = m_state.SecondsLeft;
    // A code that is no answer comes back unjudged: the score, the note and the countdown stay as
    // they were.
    if (!IsAnswerCode(answerCode))
        return verdict;
    verdict.judged = true;
    verdict.note = currentNote();
    verdict.kind = JudgeAnswer(answerCode, verdict.note);
    verdict.message = VerdictMessage(verdict.kind, answerCode, verdict.note, m_naming);
    if (verdict.kind == AnswerVerdict::Right) {
        // PointsFor caps at MaxNotePoints: 12 seconds left earns 10, and 4 seconds left earns 4.
        verdict.points = PointsFor(m_state.SecondsLeft);
        m_state.Score += verdict.points;
    }
    return verdict;
}

TickOutcome QuizSession::tick() {
    // Without a limit, SecondsLeft stays at MaxNotePoints, so the check below never fires.
    if (hasCountdown())
        --m_state.SecondsLeft;
    TickOutcome outcome;
    outcome.secondsLeft = m_state.SecondsLeft;
    outcome.noteIndex = m_state.NoteIndex;
    // With a 12-second limit, the 13th tick takes SecondsLeft to -1 and builds the OutOfTime
    // verdict.
    if (m_state.SecondsLeft < 0) {
        outcome.note = currentNote();
        outcome.timeoutMessage = TimeoutMessage(outcome.note, m_naming);
        QuizVerdict timeout;
        timeout.judged = true;
        timeout.kind = AnswerVerdict::OutOfTime;
        timeout.answerCode = -1;
        timeout.noteIndex = outcome.noteIndex;
        timeout.note = outcome.note;
        timeout.secondsLeft = outcome.secondsLeft;
        timeout.message = outcome.timeoutMessage;
        outcome.timeout = timeout;
    }
    return outcome;
}
