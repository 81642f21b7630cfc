#pragma once

#include "canvas/ImageList.h"
#include "progress/ProgressHost.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class HelpEngine;
class MessageBoxes;
class ModuleLoader;
struct ProgramSettings;

// The program's side of the progress window: the record, the pictures drawn
// with the program's own staff and fingerboard drawing, the settings, the
// message boxes and help. It loads the window's module when the window is
// first opened.
class ProgressService : public ProgressHost {
public:
    // Gives the record, opening it when first asked for; nullptr with the
    // reason when it cannot be opened.
    using RecordSource = std::function<QuizRecord*(QString* whyNot)>;
    // Clears the history, ending the record of a running quiz first; empty
    // on success, else the reason. Without one the record is cleared itself.
    using HistoryClearer = std::function<QString()>;

    // The window's module is loaded through modules when first opened.
    ProgressService(RecordSource record, ImageList clefs, ImageList notes, MessageBoxes& boxes, HelpEngine& help,
                    ModuleLoader& modules, ProgramSettings& settings, HistoryClearer clear = HistoryClearer());
    ~ProgressService() override;

    // Shows the window, creating it on the first call; brings it forward
    // when it is open. Returns false when the module could not be loaded,
    // after telling the player why.
    bool open(QWidget* owner);
    QWidget* window() const { return m_window; }
    // A quiz has just ended: an open window turns to it at once, a hidden
    // one the next time it opens.
    void quizEnded();
    // The language changed: the window, made in the one before, is made
    // afresh, and shown again when it was open.
    void languageChanged(QWidget* owner);

    // The module's file name, under which the loader finds it.
    static QString moduleFile();

    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Where the time per note in use is read; without one it is the usual
    // SecondsPerNote.
    void setTimeLimitSource(std::function<int()> source) { m_timeLimit = std::move(source); }
    // How the player names notes now; English until told.
    void setNoteNaming(NoteNaming naming) { m_naming = naming; }
    // The program's zoom now; an open window's pictures follow it at once.
    void setZoom(int zoom);

    // --- ProgressHost ----------------------------------------------------
    QuizRecord* record(QString* whyNot) override;
    LabelledPicture notePicture(NotePicture picture, const std::vector<NoteTally>& tallies) override;
    LabelledPicture lastQuizPicture(const QuizWithAnswers& quiz) override;
    QString describeNote(NotePicture picture, const std::vector<NoteTally>& tallies, QPoint at) override;
    QString clearHistory() override;
    QString exportAnswers(const QString& path, const ExportProgress& progress) override;
    QString askExportFile(QWidget* parent, const QString& suggested) override;
    bool confirmDestruction(QWidget* parent, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    void showHelp(int topic) override;
    bool practiseWeakNotes() const override;
    void setPractiseWeakNotes(bool on) override;
    QByteArray windowGeometry() const override;
    void setWindowGeometry(const QByteArray& geometry) override;
    QDateTime now() const override;
    int timeLimit() const override;
    NoteNaming noteNaming() const override { return m_naming; }
    int zoom() const override { return m_zoom; }

private:
    void turnToLastQuiz();

    RecordSource m_record;
    HistoryClearer m_clear;
    MessageBoxes& m_boxes;
    HelpEngine& m_help;
    ModuleLoader& m_modules;
    ProgramSettings& m_settings;
    ImageList m_clefs;
    ImageList m_notes;
    std::function<QDateTime()> m_clock;
    std::function<int()> m_timeLimit;
    QPointer<QWidget> m_window;
    bool m_showLastQuiz = false;
    NoteNaming m_naming = NoteNaming::English;
    int m_zoom = 1;
};
