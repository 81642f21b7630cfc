#pragma once

#include "progress/ProgressHost.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class ScoreChart;
class NoteView;

// The progress window: scores over time, the notes coloured by how often
// they were answered right, totals, the last quiz note by note, export and
// clearing of the history, and the switch for weak-note practice. Non-modal; it reads the record afresh
// whenever it is brought forward after quizzes were played.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    ProgressWindow(ProgressHost& host, QWidget* parent);
    ~ProgressWindow() override;

    // Reads the record with the current filter and shows it.
    void reload();
    void exportAnswers();
    void clearHistory();
    // Reads the record again when quizzes were played since, and turns to
    // the last quiz.
    Q_INVOKABLE void showLastQuiz();
    // The program's zoom changed: the pictures are never smaller than it.
    Q_INVOKABLE void followZoom();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    QuizFilter currentFilter() const;
    // Reads and shows one page of the tabs when it is out of date.
    void showPage(int page);
    void showStatus(const QString& text);
    // Shows why the record could not be read, in place of the history.
    void showReadError(const QString& why);
    // The filters, the export and the clearing mean nothing without a history.
    void enableHistoryControls(bool enabled);
    void rememberGeometry();
    // Enlarges the notes' pictures as far as the window has room for, side
    // by side when there is room across, else one under the other.
    void fitNotes();
    // Sets the time filter to the time per note the player plays with now.
    void showTimeLimitInUse();
    void placeNotes(bool sideBySide);
    void showLastQuizPage(QuizRecord& record);
    // Whether quizzes were played since the record was last read.
    bool recordGrew();

    ProgressHost& m_host;
    QComboBox* m_inputFilter = nullptr;
    QComboBox* m_staffFilter = nullptr;
    QComboBox* m_timeFilter = nullptr;
    QComboBox* m_levelFilter = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_emptyLine = nullptr;
    QTabWidget* m_tabs = nullptr;
    ScoreChart* m_chart = nullptr;
    NoteView* m_staves = nullptr;
    NoteView* m_guitarStaff = nullptr;
    NoteView* m_fingerboard = nullptr;
    QGridLayout* m_notesGrid = nullptr;
    QLabel* m_stavesHeading = nullptr;
    QLabel* m_guitarHeading = nullptr;
    std::optional<bool> m_notesSideBySide;
    QLabel* m_lastQuizTitle = nullptr;
    NoteView* m_lastQuizView = nullptr;
    std::vector<QLabel*> m_answerLines;
    QStringList m_lastQuizLines;
    QLabel* m_totals[3][4] = {};
    QCheckBox* m_practice = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_clear = nullptr;
    QLabel* m_status = nullptr;
    std::vector<NoteTally> m_tallies;
    // The tabs' pages, in order, and whether each must be read again.
    enum Page { ScoresPage, NotesPage, TotalsPage, LastQuizPage };
    std::array<bool, 4> m_stale{true, true, true, true};
    // The whole record's size when last read, to notice quizzes played since.
    std::optional<std::pair<int, int>> m_readSize;
    bool m_geometryRestored = false;
};
