#pragma once

#include "quiz/QuizSession.h"
#include "record/QuizRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

// What the quiz tells the record, in plain values, from the few places where
// a quiz begins, shows a note, takes an answer and ends. The record is
// opened when the first quiz begins. Whatever goes wrong with it, the quiz
// goes on unrecorded and the player is told once why.
class QuizRecorder {
    Q_DECLARE_TR_FUNCTIONS(QuizRecorder)

public:
    using Opener = std::function<RecordOpening(const RecordOptions&)>;
    // Shows a line in the status bar.
    using Teller = std::function<void(const QString&)>;

    // An empty folder means the user's data folder; open opens the record
    // there (the program's loads the record module).
    QuizRecorder(Teller tell, QString folder, Opener open);
    ~QuizRecorder();

    void quizBegun(TInputType inputType, TStaffChoice staffChoice, bool fullRange, int level,
                   int secondsPerNote = SecondsPerNote);
    void noteShown();
    // Keeps the session's verdict on an answer or a time-out as it was
    // given: its kind, answer code, note and points.
    void answered(const QuizVerdict& verdict);
    // The summary line when all the quiz's notes were answered, else empty;
    // weakNotes tells that weak-note practice chose the notes.
    QString quizEnded(int score, bool weakNotes);
    // The notes answered in the quiz running or last ended.
    int answeredInQuiz() const { return m_answered; }

    // Removes every quiz and answer. A quiz running now is cleared with the
    // rest and its later answers are not recorded: the player asked for the
    // history to be gone, and half a quiz would show as a quiz ended early.
    // Empty on success, else the reason.
    QString clearHistory();

    // The open record, or nullptr before the first quiz or when it failed.
    QuizRecord* record() const { return m_record.get(); }
    // The record, opened now when it is not open yet (a view of the history
    // reads it before any quiz); nullptr with the reason when it cannot be.
    QuizRecord* openRecord(QString* whyNot);

private:
    void stopRecording(const QString& why);

    Teller m_tell;
    QString m_folder;
    Opener m_open;
    std::unique_ptr<QuizRecord> m_record;
    bool m_told = false;
    // The last record was found damaged: the next opening looks at every
    // page, and so moves it aside.
    bool m_checkEveryPage = false;
    QuizSetup m_setup;
    std::optional<std::int64_t> m_quizId;
    int m_answered = 0;
    int m_right = 0;
    QElapsedTimer m_noteClock;
};

// The line the status bar shows when a quiz was played out, short enough for
// the bar: "17 of 20 right, best 184. Game > Progress" for a recorded quiz,
// "Weak notes: 17 of 20 right. Game > Progress" when weak-note practice chose
// the notes, "17 of 20 right: 164 points" when no record was kept.
QString QuizSummary(int right, int asked, int score, std::optional<int> best, bool weakNotes = false);

