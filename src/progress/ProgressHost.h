#pragma once

#include "progress/NotePictures.h"
#include "quiz/NoteNaming.h"
#include "record/QuizRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// What the progress window asks of the program. The window lives in a
// module of its own, loaded when it is first opened; it reaches the record,
// the drawing and the program's services only through this interface, so
// the module carries no second copy of the program's code.
class ProgressHost {
public:
    virtual ~ProgressHost() = default;

    // The record, opened when first needed; nullptr when it cannot be
    // opened, with the reason in *whyNot.
    virtual QuizRecord* record(QString* whyNot) = 0;

    // The pictures of the notes section for these tallies, with their notes'
    // names and percentages.
    virtual LabelledPicture notePicture(NotePicture picture, const std::vector<NoteTally>& tallies) = 0;
    // The notes of a quiz on the staff in the order asked, marked by verdict.
    virtual LabelledPicture lastQuizPicture(const QuizWithAnswers& quiz) = 0;
    // One line on the note under a point of a picture; empty between notes.
    virtual QString describeNote(NotePicture picture, const std::vector<NoteTally>& tallies, QPoint at) = 0;

    // Removes every quiz and answer; a quiz running now stops being recorded
    // first. Empty on success, else the reason.
    virtual QString clearHistory() = 0;

    // Called now and then while an export writes, with the answers written
    // so far; returns false to stop the export.
    using ExportProgress = std::function<bool(qint64 written)>;
    // Writes every answer as CSV into the file, which is left as it was when
    // the export fails or is stopped; empty on success, else the reason.
    virtual QString exportAnswers(const QString& path, const ExportProgress& progress) = 0;
    // The file to export into, asked of the player; empty when cancelled.
    virtual QString askExportFile(QWidget* parent, const QString& suggested) = 0;

    // The program's message boxes and help.
    // A question whose Yes destroys data: only Yes answers it.
    virtual bool confirmDestruction(QWidget* parent, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& text) = 0;
    virtual void showHelp(int topic) = 0;

    // Remembered between runs.
    virtual bool practiseWeakNotes() const = 0;
    virtual void setPractiseWeakNotes(bool on) = 0;
    virtual QByteArray windowGeometry() const = 0;
    virtual void setWindowGeometry(const QByteArray& geometry) = 0;

    // The time the window counts "today" and "the last 7 days" from; a test
    // fixes it.
    virtual QDateTime now() const = 0;
    // The time per note the player plays with now, NoTimeLimit for none:
    // the window opens on the quizzes of that time.
    virtual int timeLimit() const = 0;
    // How the player names notes, wherever the window names one.
    virtual NoteNaming noteNaming() const = 0;
    // The program's zoom (1 to 4): the window never draws its pictures
    // smaller. The program calls the window's followZoom() when it changes.
    virtual int zoom() const = 0;
};

// The help topic of the progress window: the help file's "topic-21" section.
inline constexpr int ProgressHelpTopic = 21;

// The interface the progress module is built against: its name and version,
// raised whenever the host interface or the entry point changes.
inline constexpr char ProgressInterface[] = "quavelet.progress/3";

// The entry point the progress module exports, by this name, with C
// linkage: a new, hidden progress window over the host, a top-level window
// owned by parent.
inline constexpr char ProgressEntryPoint[] = "quavelet_create_progress_window";
using ProgressCreateFunction = QWidget* (*)(ProgressHost* host, QWidget* parent);

// The starts of the periods the totals show, in UTC: the local day of now,
// and the local day six days before it, so the last 7 days end today.
struct TotalsPeriods {
    QDateTime today;
    QDateTime lastWeek;
};
inline TotalsPeriods TotalsPeriodsAt(const QDateTime& now) {
    const QDateTime local = now.toLocalTime();
    const QDateTime midnight(local.date(), QTime(0, 0), Qt::LocalTime);
    return {midnight.toUTC(), QDateTime(local.date().addDays(-6), QTime(0, 0), Qt::LocalTime).toUTC()};
}
