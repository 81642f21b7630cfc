#include "record/QuizRecorder.h"

#include "instruments/GuitarFingerboard.h"
#include "record/RecordModule.h"

#include <algorithm>

QuizRecorder::QuizRecorder(Teller tell, QString folder, Opener open)
    : m_tell(std::move(tell)), m_folder(std::move(folder)), m_open(std::move(open)) {}

QuizRecorder::~QuizRecorder() = default;

void QuizRecorder::stopRecording(const QString& why) {
    m_checkEveryPage = m_checkEveryPage || (m_record && m_record->foundDamage());
    m_record.reset();
    m_quizId.reset();
    if (m_told)
        return;
    m_told = true;
    m_tell(tr("Progress not saved: %1").arg(why));
}

void QuizRecorder::quizBegun(TInputType inputType, TStaffChoice staffChoice, bool fullRange, int level,
                             int secondsPerNote) {
    m_setup = QuizSetup{QDateTime::currentDateTimeUtc(), inputType, staffChoice, fullRange, level, secondsPerNote};
    m_answered = 0;
    m_right = 0;
    m_quizId.reset();
    // Damage found since the record was opened (by the reading of every
    // page after an unclean close) moves the file aside now, before this
    // quiz writes into it.
    if (m_record && m_record->foundDamage()) {
        m_record.reset();
        m_checkEveryPage = true;
    }
    // Tried again at each quiz after a failure: the disk may have room
    // again. The player was told the first time only.
    QString whyNot;
    if (!openRecord(&whyNot)) {
        stopRecording(whyNot);
        return;
    }
    m_quizId = m_record->beginQuiz(m_setup);
    if (!m_quizId)
        stopRecording(m_record->lastError());
}

QuizRecord* QuizRecorder::openRecord(QString* whyNot) {
    if (m_record)
        return m_record.get();
    RecordOpening opening = m_open ? m_open(RecordOptions{m_folder.isEmpty() ? DefaultRecordFolder() : m_folder, 0,
                                                           m_checkEveryPage})
                                   : RecordOpening{nullptr, tr("database module missing"), QString()};
    if (!opening.record) {
        if (whyNot)
            *whyNot = opening.whyNot;
        return nullptr;
    }
    m_record = std::move(opening.record);
    m_checkEveryPage = false;
    if (!opening.setAside.isEmpty() && !m_told) {
        m_told = true;
        m_tell(tr("Record damaged: kept aside, new one begun"));
    }
    return m_record.get();
}

QString QuizRecorder::clearHistory() {
    QString whyNot;
    QuizRecord* record = openRecord(&whyNot);
    if (!record)
        return whyNot;
    // The running quiz's record ends here: nothing more is written for it,
    // so no answer can arrive for a quiz that is gone.
    m_quizId.reset();
    return record->clearHistory() ? QString() : record->lastError();
}

void QuizRecorder::noteShown() { m_noteClock.start(); }

void QuizRecorder::answered(const QuizVerdict& verdict) {
    if (!verdict.judged)
        return;
    AnswerRow row;
    row.position = ++m_answered;
    row.noteIndex = verdict.noteIndex;
    row.step = verdict.note.Step;
    if (m_setup.inputType == TInputType::itGuitar)
        GuitarPositionOf(verdict.noteIndex, row.string, row.fret);
    row.answerCode = verdict.kind == AnswerVerdict::OutOfTime ? -1 : verdict.answerCode;
    row.verdict = verdict.kind;
    row.secondsLeft = verdict.secondsLeft;
    row.points = verdict.points;
    row.answerMs = m_noteClock.isValid() ? static_cast<int>(std::min<qint64>(m_noteClock.elapsed(), INT_MAX)) : 0;
    row.answeredAt = QDateTime::currentDateTimeUtc();
    if (row.verdict == AnswerVerdict::Right)
        ++m_right;
    if (m_record && m_quizId && !m_record->recordAnswer(*m_quizId, row))
        stopRecording(m_record->lastError());
}

QString QuizRecorder::quizEnded(int score, bool weakNotes) {
    const bool completed = m_answered >= NotesPerQuiz;
    std::optional<int> best;
    if (m_record && m_quizId) {
        if (m_record->endQuiz(*m_quizId, QDateTime::currentDateTimeUtc(), score, completed))
            best = m_record->bestScore(m_setup);
        else
            stopRecording(m_record->lastError());
    }
    m_quizId.reset();
    if (!completed)
        return QString();
    return QuizSummary(m_right, m_answered, score, best ? std::max(*best, score) : best, weakNotes);
}

QString QuizSummary(int right, int asked, int score, std::optional<int> best, bool weakNotes) {
    const QString counts = QuizRecorder::tr("%1 of %2 right").arg(right).arg(asked);
    // Not recorded: the score board beside the bar shows the points, and
    // the progress window has nothing of this quiz to show.
    if (!best) {
        const QString points = QuizRecorder::tr("%n points", nullptr, score);
        const QString line = QuizRecorder::tr("%1: %2").arg(counts, points);
        return weakNotes ? QuizRecorder::tr("Weak notes: %1").arg(line) : line;
    }
    // The bar holds one short line: the points are on the score board, and
    // a quiz of weak notes is not one to hold against the best.
    if (weakNotes)
        return QuizRecorder::tr("Weak notes: %1. Game > Progress").arg(counts);
    return QuizRecorder::tr("%1, best %2. Game > Progress").arg(counts, QString::number(*best));
}
