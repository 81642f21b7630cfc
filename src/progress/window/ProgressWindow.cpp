/*
 * Shows a window of the quiz history: filter boxes on top, then a stack holding either a message
 * line or four tabs (scores chart, note pictures, totals table, last quiz), buttons below and a
 * status line. reload reads the whole record through the host once, switches to the message line
 * on an empty or unreadable record, and otherwise marks every tab stale and fills only the tab on
 * show; showPage fills the others when they are turned to. Every filter change calls reload.
 * fitNotes picks the note pictures' zoom and arrangement from the tabs' size on each resize.
 * Hovers on the chart and pictures, status tips and export results all end in the one status
 * label. Geometry is saved to the host on hide, close and destruction and restored once on first
 * show.
 */
#include "progress/window/ProgressWindow.h"

#include "progress/NoteAccuracy.h"
#include "progress/NoteNames.h"
#include "progress/QuizKinds.h"
#include "progress/window/NoteView.h"
#include "progress/window/ScoreChart.h"
#include "quiz/QuizRules.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shown on the message page when the record holds no quiz; reload puts it back after a read error
// has replaced it.
const QString EmptyHistoryText = QStringLiteral(
    "No quizzes have been played yet.\n\n"
    "Begin a quiz from the Game menu: every answer you give is kept, and this window "
    "then shows your scores over time, the notes that trip you up and your totals.");

// The totals table's rows are today, the last seven days and overall, in that order, matching the
// filters built in showPage.
constexpr int TotalsRows = 3;
// The notes page's room around and between its pictures, for choosing how
// much they are enlarged.
constexpr int NotesMargin = 40;
// The gap, legend height and heading height are allowances subtracted in fitNotes when working out
// how many times the pictures fit.
constexpr int NotesGap = 30;
constexpr int NotesLegendHeight = 110;
constexpr int HeadingHeight = 24;
// Upper limit of the automatic zoom, raised only when the program's own zoom is larger.
constexpr int MaxNotesZoom = 3;
constexpr int TotalsColumns = 4;

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A small square of a band's colour with its name, for the legend.
QWidget* LegendEntry(const QColor& colour, const QString& name, QWidget* parent) {
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(4);
    auto* swatch = new QLabel(entry);
    swatch->setFixedSize(12, 12);
    // Without auto-fill the label would not paint its palette's Window colour, and the swatch
    // would show no colour.
    swatch->setAutoFillBackground(true);
    QPalette colours = swatch->palette();
    colours.setColor(QPalette::Window, colour);
    swatch->setPalette(colours);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    row->addWidget(swatch);
    row->addWidget(new QLabel(name, entry));
    return entry;
}

// Shows "-" for a period with no answers instead of a percentage.
QString Percent(int right, int answers) {
    return answers > 0 ? QStringLiteral("%1%").arg(WholePercent(right, answers)) : QStringLiteral("-");
}

// Example: 3400 ms with answers gives "3.4 s"; with no answers the mean is not shown.
QString Seconds(double ms, int answers) {
    return answers > 0 ? QStringLiteral("%1 s").arg(ms / 1000.0, 0, 'f', 1) : QStringLiteral("-");
}

// "2. E4: wrong, you answered D, 3.4 s": the note asked, what became of it,
// what was answered instead and the time it took.
QString AnswerLine(int number, const AnswerRow& answer, NoteNaming naming) {
    QString line = QStringLiteral("%1. %2: ").arg(number).arg(NoteName(answer.step, naming));
    switch (answer.verdict) {
    case AnswerVerdict::Right: line += QCoreApplication::translate("ProgressWindow", "right"); break;
    case AnswerVerdict::WrongLetter: line += QCoreApplication::translate("ProgressWindow", "wrong"); break;
    case AnswerVerdict::WrongOctave: line += QCoreApplication::translate("ProgressWindow", "wrong octave"); break;
    case AnswerVerdict::OutOfTime: line += QCoreApplication::translate("ProgressWindow", "out of time"); break;
    }
    // Only a wrong letter or octave names the answer given; a code with no name leaves that clause
    // out.
    if (answer.verdict == AnswerVerdict::WrongLetter || answer.verdict == AnswerVerdict::WrongOctave)
        if (const QString given = AnswerCodeName(answer.answerCode, naming); !given.isEmpty())
            line += QCoreApplication::translate("ProgressWindow", ", you answered %1").arg(given);
    return line + QStringLiteral(", %1 s").arg(answer.answerMs / 1000.0, 0, 'f', 1);
}

// A page that scrolls up and down when the window is too low for it, and
// never across: the window is kept wide enough for it.
QScrollArea* ScrollingPage(QWidget* page, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidget(page);
    // A resizable widget follows the scroll area's width, so only height can overflow and scroll.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

} // namespace

ProgressWindow::ProgressWindow(ProgressHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), m_host(host) {
    setObjectName(QStringLiteral("FormProgress"));
    setWindowTitle(tr("Quavelet Progress"));
    // Closing only hides the window, so its filters and tabs survive until it is opened again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    {
        // Read once, below, with the time in use.
        const QSignalBlocker quiet(m_timeFilter);
        // The blocker keeps the index change from reaching the currentIndexChanged connection made
        // in buildControls, so the record is read only once, by the reload below.
        showTimeLimitInUse();
    }
    reload();
}

// Re-fits the pictures when the program's zoom changes, since that zoom is fitNotes' lower limit.
void ProgressWindow::followZoom() { fitNotes(); }

ProgressWindow::~ProgressWindow() {
    // Saves the geometry when the window is destroyed while still on screen.
    if (isVisible())
        rememberGeometry();
}

void ProgressWindow::buildControls() {
    auto* outer = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout;
    m_inputFilter = new QComboBox(this);
    m_inputFilter->setObjectName(QStringLiteral("cbxInput"));
    m_inputFilter->addItem(tr("All inputs"));
    // Each input item carries its enum as an int; the leading "All" item carries no data, which
    // currentFilter reads as no restriction. The staff and level boxes work the same way.
    for (TInputType type : {TInputType::itNoteButtons, TInputType::itPianoKeys, TInputType::itGuitar})
        m_inputFilter->addItem(ShownInputTypeName(type), static_cast<int>(type));
    m_staffFilter = new QComboBox(this);
    m_staffFilter->setObjectName(QStringLiteral("cbxStaff"));
    m_staffFilter->addItem(tr("All staves"));
    for (TStaffChoice choice : {TStaffChoice::scTreble, TStaffChoice::scBass, TStaffChoice::scAll})
        m_staffFilter->addItem(ShownStaffChoiceName(choice), static_cast<int>(choice));
    m_levelFilter = new QComboBox(this);
    m_levelFilter->setObjectName(QStringLiteral("cbxLevel"));
    m_levelFilter->addItem(tr("All levels"));
    for (int level = MinLevel; level <= MaxLevel; ++level)
        m_levelFilter->addItem(tr("Level %1").arg(level), level);
    // Quizzes of different times per note are different kinds: the window
    // shows one time at a time, so no best score is compared with a quiz
    // that had more or less time.
    m_timeFilter = new QComboBox(this);
    m_timeFilter->setObjectName(QStringLiteral("cbxTime"));
    // There is no "all times" item: every item carries its seconds, NoTimeLimit included, so a
    // time is always filtered and showTimeLimitInUse can find the host's time with findData.
    for (const int seconds : TimeLimitChoices)
        m_timeFilter->addItem(seconds == NoTimeLimit ? tr("No time limit")
                                                     : tr("%1 seconds a note").arg(seconds),
                              seconds);
    filters->addWidget(new QLabel(tr("Show:"), this));
    for (QComboBox* box : {m_inputFilter, m_staffFilter, m_levelFilter, m_timeFilter}) {
        filters->addWidget(box);
        // Any filter change re-reads, which also marks every tab stale.
        connect(box, &QComboBox::currentIndexChanged, this, [this] { reload(); });
    }
    filters->addStretch();
    outer->addLayout(filters);

    m_pages = new QStackedWidget(this);
    // Page of the stack shown for an empty history or a read error.
    m_emptyLine = new QLabel(EmptyHistoryText, m_pages);
    m_emptyLine->setObjectName(QStringLiteral("lblEmpty"));
    m_emptyLine->setAlignment(Qt::AlignCenter);
    m_emptyLine->setWordWrap(true);
    m_emptyLine->setMargin(24);
    m_pages->addWidget(m_emptyLine);

    m_tabs = new QTabWidget(m_pages);
    m_tabs->setObjectName(QStringLiteral("tabsProgress"));
    m_chart = new ScoreChart(m_tabs);
    connect(m_chart, &ScoreChart::hoverText, this, &ProgressWindow::showStatus);
    m_tabs->addTab(m_chart, tr("&Scores"));

    auto* notesPage = new QWidget;
    auto* notes = new QVBoxLayout(notesPage);
    // Describes the note under the pointer from m_tallies, the counts last read for the notes
    // page; leaving a picture clears the status line.
    auto hover = [this](NotePicture picture, std::optional<QPoint> at) {
        showStatus(at ? m_host.describeNote(picture, m_tallies, *at) : QString());
    };
    m_staves = new NoteView(NotePicture::Staves, notesPage);
    m_staves->setObjectName(QStringLiteral("pbxStaves"));
    m_guitarStaff = new NoteView(NotePicture::GuitarStaff, notesPage);
    m_guitarStaff->setObjectName(QStringLiteral("pbxGuitarStaff"));
    m_fingerboard = new NoteView(NotePicture::Fingerboard, notesPage);
    m_fingerboard->setObjectName(QStringLiteral("pbxFingerboard"));
    m_stavesHeading = Heading(tr("Note buttons and piano keys"), notesPage);
    m_guitarHeading = Heading(tr("Guitar frets"), notesPage);
    m_notesGrid = new QGridLayout;
    for (NoteView* view : {m_staves, m_guitarStaff, m_fingerboard}) {
        view->setHoverHandler(hover);
        // Filled with empty tallies so the pictures have their sizes before the record is read.
        view->setPicture(m_host.notePicture(view->picture(), {}));
    }
    // The arrangement is settled later by fitNotes from the window's width.
    placeNotes(false);
    notes->addLayout(m_notesGrid);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(tr("Answered right:"), notesPage));
    for (const AccuracyBand& band : AccuracyBands)
        legend->addWidget(LegendEntry(QColor(band.colour), QCoreApplication::translate("NoteAccuracy", band.name), notesPage));
    legend->addWidget(LegendEntry(QColor(TooFewColour), QCoreApplication::translate("NoteAccuracy", TooFewName), notesPage));
    legend->addWidget(LegendEntry(QColor(NotAskedColour), QCoreApplication::translate("NoteAccuracy", NotAskedName), notesPage));
    legend->addStretch();
    notes->addLayout(legend);
    notes->addWidget(new QLabel(tr("Rest the pointer on a note to see how it went."), notesPage));
    notes->addStretch();
    auto* notesScroll = ScrollingPage(notesPage, m_tabs);
    // Wide enough for the widest picture, so no staff is ever cut at the
    // window's right edge.
    notesScroll->setMinimumWidth(GuitarStaffLayout::Width + NotesMargin +
                                 notesScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_tabs->addTab(notesScroll, tr("&Notes"));

    auto* totalsPage = new QWidget(m_tabs);
    auto* totals = new QGridLayout(totalsPage);
    // Column headings sit in row 0 from column 1 and row headings in column 0, so m_totals[r][c]
    // is at grid cell (r + 1, c + 1).
    const QString columns[TotalsColumns] = {tr("Quizzes"), tr("Notes answered"),
                                            tr("Answered right"), tr("Average time")};
    const QString rows[TotalsRows] = {tr("Today"), tr("Last 7 days"),
                                      tr("Overall")};
    for (int c = 0; c < TotalsColumns; ++c)
        totals->addWidget(Heading(columns[c], totalsPage), 0, c + 1, Qt::AlignRight);
    for (int r = 0; r < TotalsRows; ++r) {
        totals->addWidget(Heading(rows[r], totalsPage), r + 1, 0);
        for (int c = 0; c < TotalsColumns; ++c) {
            m_totals[r][c] = new QLabel(totalsPage);
            m_totals[r][c]->setObjectName(QStringLiteral("lblTotal%1%2").arg(r).arg(c));
            totals->addWidget(m_totals[r][c], r + 1, c + 1, Qt::AlignRight);
        }
    }
    totals->setHorizontalSpacing(24);
    // Stretching the column and row past the table keeps it packed at the top left.
    totals->setColumnStretch(TotalsColumns + 1, 1);
    totals->setRowStretch(TotalsRows + 1, 1);
    m_tabs->addTab(totalsPage, tr("&Totals"));

    auto* lastQuizPage = new QWidget;
    auto* lastQuiz = new QVBoxLayout(lastQuizPage);
    m_lastQuizTitle = new QLabel(lastQuizPage);
    m_lastQuizTitle->setObjectName(QStringLiteral("lblLastQuiz"));
    m_lastQuizTitle->setWordWrap(true);
    lastQuiz->addWidget(m_lastQuizTitle);
    m_lastQuizView = new NoteView(NotePicture::LastQuiz, lastQuizPage);
    m_lastQuizView->setObjectName(QStringLiteral("pbxLastQuiz"));
    m_lastQuizView->setHoverHandler([this](NotePicture, std::optional<QPoint> at) {
        // ColumnAt gives the answer column under the pointer; the size check covers a quiz ended
        // early, which has fewer lines than the staff has columns.
        const std::optional<int> column = at ? LastQuizLayout::ColumnAt(*at) : std::nullopt;
        showStatus(column && *column < m_lastQuizLines.size() ? m_lastQuizLines.at(*column) : QString());
    });
    lastQuiz->addWidget(m_lastQuizView, 0, Qt::AlignLeft);
    // The answers in two columns of ten, in the order asked.
    auto* answers = new QGridLayout;
    answers->setHorizontalSpacing(24);
    for (int n = 0; n < NotesPerQuiz; ++n) {
        auto* line = new QLabel(lastQuizPage);
        line->setObjectName(QStringLiteral("lblAnswer%1").arg(n + 1));
        // With ten per column, answer n goes to row n % 10 and column n / 10: the 14th answer (n =
        // 13) lands in row 3 of the second column.
        answers->addWidget(line, n % (NotesPerQuiz / 2), n / (NotesPerQuiz / 2));
        m_answerLines.push_back(line);
    }
    // The stretch after the two answer columns keeps them together on the left.
    answers->setColumnStretch(2, 1);
    lastQuiz->addLayout(answers);
    lastQuiz->addStretch();
    auto* lastQuizScroll = ScrollingPage(lastQuizPage, m_tabs);
    lastQuizScroll->setMinimumWidth(LastQuizLayout::Width + NotesMargin +
                                    lastQuizScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_tabs->addTab(lastQuizScroll, tr("Last &Quiz"));
    m_pages->addWidget(m_tabs);
    outer->addWidget(m_pages, 1);
    // Turning to a tab fills it if it is stale; a tab already filled is left as is.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) { showPage(page); });

    auto* actions = new QHBoxLayout;
    m_practice = new QCheckBox(tr("&Practise weak notes"), this);
    m_practice->setObjectName(QStringLiteral("chkPractice"));
    // Starts from the host's setting, and each toggle is written back at once.
    m_practice->setChecked(m_host.practiseWeakNotes());
    m_practice->setStatusTip(tr("Ask the notes you missed or answered slowly of late more often"));
    connect(m_practice, &QCheckBox::toggled, this, [this](bool on) { m_host.setPractiseWeakNotes(on); });
    actions->addWidget(m_practice);
    actions->addStretch();
    m_export = new QPushButton(tr("&Export..."), this);
    m_export->setObjectName(QStringLiteral("cmdExport"));
    connect(m_export, &QPushButton::clicked, this, [this] { exportAnswers(); });
    m_clear = new QPushButton(tr("C&lear History..."), this);
    m_clear->setObjectName(QStringLiteral("cmdClear"));
    connect(m_clear, &QPushButton::clicked, this, [this] { clearHistory(); });
    auto* help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    connect(help, &QPushButton::clicked, this, [this] { m_host.showHelp(ProgressHelpTopic); });
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* button : {m_export, m_clear, help, close})
        actions->addWidget(button);
    outer->addLayout(actions);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Room for two lines, so that the longest hover fits also in the
    // narrowest window; a longer text never widens the window.
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Two text lines plus the frame on both sides and 4 pixels of padding; the ignored width lets
    // the label shrink with the window.
    m_status->setFixedHeight(2 * m_status->fontMetrics().lineSpacing() + 2 * m_status->frameWidth() + 4);
    outer->addWidget(m_status);
}

// Items without data leave that field at QuizFilter's default; the time is always set, since every
// time item has data.
QuizFilter ProgressWindow::currentFilter() const {
    QuizFilter filter;
    if (const QVariant input = m_inputFilter->currentData(); input.isValid())
        filter.inputType = static_cast<TInputType>(input.toInt());
    if (const QVariant staff = m_staffFilter->currentData(); staff.isValid())
        filter.staffChoice = static_cast<TStaffChoice>(staff.toInt());
    if (const QVariant level = m_levelFilter->currentData(); level.isValid())
        filter.level = level.toInt();
    filter.secondsPerNote = m_timeFilter->currentData().toInt();
    return filter;
}

// Forgetting the read size makes recordGrew return false and showLastQuiz reload; clearing the
// tallies drops counts the hover would otherwise still describe.
void ProgressWindow::showReadError(const QString& why) {
    m_emptyLine->setText(tr("The record of quizzes cannot be read: %1").arg(why));
    m_pages->setCurrentWidget(m_emptyLine);
    enableHistoryControls(false);
    m_readSize.reset();
    m_tallies.clear();
}

void ProgressWindow::reload() {
    QString whyNot;
    // The host gives no record when it cannot open one, and then says why in whyNot.
    QuizRecord* record = m_host.record(&whyNot);
    if (!record) {
        showReadError(whyNot);
        return;
    }
    // Counted over the whole record, ignoring the filters, so a filter matching nothing still
    // shows the tabs rather than the empty-history text.
    const Totals overall = record->totals(QuizFilter{});
    // A record that cannot be read is not an empty one.
    if (const QString error = record->lastError(); !error.isEmpty()) {
        showReadError(error);
        return;
    }
    // Snapshot of the record's size, which recordGrew compares against to tell whether quizzes
    // were played since.
    m_readSize = std::pair{overall.quizzes, overall.answers};
    const bool empty = overall.quizzes == 0;
    // With no quizzes there is nothing to filter, export or clear.
    enableHistoryControls(!empty);
    if (empty) {
        m_emptyLine->setText(EmptyHistoryText);
        m_pages->setCurrentWidget(m_emptyLine);
        m_tallies.clear();
        return;
    }
    m_pages->setCurrentWidget(m_tabs);
    // Only the page on show is read now; the others when they are turned
    // to, so the window shows at once over a long record.
    m_stale = {true, true, true, true};
    // Fills only the current tab; the others wait for currentChanged.
    showPage(m_tabs->currentIndex());
}

void ProgressWindow::showPage(int page) {
    // Returns for an index outside the four tabs or a tab already filled.
    if (page < 0 || page >= static_cast<int>(m_stale.size()) || !m_stale[static_cast<std::size_t>(page)])
        return;
    QuizRecord* record = m_host.record(nullptr);
    if (!record)
        return;
    // Cleared before reading; on a read error showReadError takes over, and the next reload marks
    // every tab stale again.
    m_stale[static_cast<std::size_t>(page)] = false;
    const QuizFilter filter = currentFilter();
    switch (page) {
    case ScoresPage:
        m_chart->showQuizzes(record->quizzes(filter));
        break;
    case NotesPage:
        // Kept for the hover handler, which describes notes from these same counts.
        m_tallies = record->noteTallies(filter);
        for (NoteView* view : {m_staves, m_guitarStaff, m_fingerboard})
            view->setPicture(m_host.notePicture(view->picture(), m_tallies));
        break;
    case LastQuizPage:
        showLastQuizPage(*record);
        break;
    case TotalsPage: {
        // Today and the last seven days are the shown filters narrowed by a start time taken from
        // the host's clock; the overall row uses the filters alone.
        const TotalsPeriods periods = TotalsPeriodsAt(m_host.now());
        QuizFilter today = filter;
        today.since = periods.today;
        QuizFilter week = filter;
        week.since = periods.lastWeek;
        const QuizFilter filters[TotalsRows] = {today, week, filter};
        Totals rows[TotalsRows];
        // Each row is read twice, the second time counting completed quizzes only, for the
        // ended-early figure.
        int completed[TotalsRows] = {};
        for (int r = 0; r < TotalsRows; ++r) {
            rows[r] = record->totals(filters[r]);
            QuizFilter finished = filters[r];
            finished.completedOnly = true;
            completed[r] = record->totals(finished).quizzes;
        }
        // On a read error the labels keep their old text and the check at the end shows the error.
        if (!record->lastError().isEmpty())
            break;
        const QLocale locale;
        for (int r = 0; r < TotalsRows; ++r) {
            const Totals& row = rows[r];
            // A quiz ended early is a quiz played, but not one to compare.
            const int early = std::max(0, row.quizzes - completed[r]);
            // Example: 5 quizzes of which 3 were completed read "5 (2 ended early)"; with none
            // ended early only the count shows.
            m_totals[r][0]->setText(early == 0 ? locale.toString(row.quizzes)
                                               : tr("%1 (%2 ended early)")
                                                     .arg(locale.toString(row.quizzes), locale.toString(early)));
            m_totals[r][1]->setText(locale.toString(row.answers));
            m_totals[r][2]->setText(Percent(row.right, row.answers));
            m_totals[r][3]->setText(Seconds(row.averageMs, row.answers));
        }
        break;
    }
    default:
        break;
    }
    if (const QString error = record->lastError(); !error.isEmpty())
        showReadError(error);
}

void ProgressWindow::showLastQuizPage(QuizRecord& record) {
    // The last quiz is asked for without the filters, so this page shows the newest quiz whatever
    // the filters shown.
    const std::optional<QuizWithAnswers> last = record.lastQuiz();
    // Cleared first, so neither the hover nor the answer labels can show a previous quiz's lines.
    m_lastQuizLines.clear();
    if (!last) {
        m_lastQuizTitle->setText(tr("No note of a quiz has been answered yet."));
        m_lastQuizView->hide();
    } else {
        const QuizRow& quiz = last->quiz;
        const QLocale locale;
        QString title = tr("Last quiz, %1: %2, level %3")
                            .arg(locale.toString(quiz.setup.started.toLocalTime(), QLocale::ShortFormat),
                                 KindName(KindOf(quiz.setup)))
                            .arg(quiz.setup.level);
        // The usual time goes unsaid, as in the Options menu's default.
        if (quiz.setup.secondsPerNote == NoTimeLimit)
            title += tr(", no time limit");
        else if (quiz.setup.secondsPerNote != SecondsPerNote)
            title += tr(", %1 seconds a note").arg(quiz.setup.secondsPerNote);
        title += u'\n';
        // Uses the %n plural form for the score.
        const QString points = tr("%n points", nullptr, quiz.score);
        // Example: a quiz ended after 7 notes with 5 right reads "Ended early after 7 of 20 notes:
        // 5 right," and then the points.
        if (quiz.completed)
            title += tr("%1 of %2 right: %3").arg(quiz.right).arg(quiz.answered).arg(points);
        else
            title += tr("Ended early after %1 of %2 notes: %3 right, %4")
                         .arg(quiz.answered)
                         .arg(NotesPerQuiz)
                         .arg(quiz.right)
                         .arg(points);
        m_lastQuizTitle->setText(title);
        for (std::size_t n = 0; n < last->answers.size(); ++n)
            m_lastQuizLines << AnswerLine(static_cast<int>(n) + 1, last->answers[n], m_host.noteNaming());
        m_lastQuizView->setPicture(m_host.lastQuizPicture(*last));
        m_lastQuizView->show();
    }
    // Every answer label is set, those past the last answer to empty text, so no line of an
    // earlier, longer quiz remains.
    for (std::size_t n = 0; n < m_answerLines.size(); ++n)
        m_answerLines[n]->setText(n < static_cast<std::size_t>(m_lastQuizLines.size())
                                      ? m_lastQuizLines.at(static_cast<qsizetype>(n))
                                      : QString());
}

// Re-reads when the record was never read or has changed, then turns to the last quiz only when
// the tabs, not the message line, are on show.
void ProgressWindow::showLastQuiz() {
    if (!m_readSize || recordGrew())
        reload();
    if (m_pages->currentWidget() == m_tabs)
        m_tabs->setCurrentIndex(LastQuizPage);
}

// Compares quiz and answer counts with the last snapshot, so any change, not only growth, counts;
// with no record, no snapshot or a read error it answers false.
bool ProgressWindow::recordGrew() {
    QuizRecord* record = m_host.record(nullptr);
    if (!record || !m_readSize)
        return false;
    const Totals overall = record->totals(QuizFilter{});
    return record->lastError().isEmpty() && std::pair{overall.quizzes, overall.answers} != *m_readSize;
}

void ProgressWindow::exportAnswers() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Suggests a file named with today's local date in ISO form, in the documents folder or else
    // the home folder.
    const QString suggested = QDir(folder.isEmpty() ? QDir::homePath() : folder)
                                  .filePath(QStringLiteral("quavelet-answers-%1.csv")
                                                .arg(m_host.now().toLocalTime().date().toString(Qt::ISODate)));
    const QString path = m_host.askExportFile(this, suggested);
    if (path.isEmpty())
        return;
    // The export goes on while the window answers: it stops every few
    // milliseconds to show how far it is and to let Cancel be pressed.
    QProgressDialog progress(tr("Exporting the answers..."), tr("Cancel"), 0,
                             m_readSize ? m_readSize->second : 0, this);
    progress.setObjectName(QStringLiteral("dlgExportProgress"));
    progress.setWindowTitle(tr("Export Answers"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when the export lasts over half a second; with auto-reset and
    // auto-close off, reaching the end neither clears wasCanceled nor closes the dialog before the
    // result is read.
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Returning false asks the host to stop; processEvents lets a Cancel click be seen while the
    // export runs.
    const QString error = m_host.exportAnswers(path, [&progress](qint64 written) {
        progress.setValue(static_cast<int>(std::min<qint64>(written, progress.maximum())));
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    // Cancel pressed as the last answer went out stops nothing.
    const bool cancelled = progress.wasCanceled() && !error.isEmpty();
    progress.close();
    if (cancelled) {
        showStatus(tr("Export cancelled: nothing was written"));
        return;
    }
    if (!error.isEmpty()) {
        m_host.information(this, tr("The answers could not be exported: %1").arg(error));
        return;
    }
    showStatus(tr("Every answer was exported to %1").arg(QDir::toNativeSeparators(path)));
}

void ProgressWindow::clearHistory() {
    // Nothing is cleared unless the player confirms.
    if (!m_host.confirmDestruction(
            this, tr("Clear the whole history of quizzes and answers? This cannot be undone.")))
        return;
    const QString whyNot = m_host.clearHistory();
    if (!whyNot.isEmpty())
        m_host.information(this, tr("The history could not be cleared: %1").arg(whyNot));
    // Re-read even after a failure, so the window shows whatever the record now holds.
    reload();
}

// The tabs are left enabled; only the filters and the buttons that act on the history follow the
// record.
void ProgressWindow::enableHistoryControls(bool enabled) {
    for (QWidget* control : {static_cast<QWidget*>(m_export), static_cast<QWidget*>(m_clear),
                             static_cast<QWidget*>(m_inputFilter), static_cast<QWidget*>(m_staffFilter),
                             static_cast<QWidget*>(m_levelFilter), static_cast<QWidget*>(m_timeFilter)})
        control->setEnabled(enabled);
}

void ProgressWindow::showStatus(const QString& text) { m_status->setText(text); }

void ProgressWindow::rememberGeometry() { m_host.setWindowGeometry(saveGeometry()); }

void ProgressWindow::showTimeLimitInUse() {
    // When the host's time is not among the choices, the box keeps its current item.
    const int index = m_timeFilter->findData(m_host.timeLimit());
    if (index >= 0)
        m_timeFilter->setCurrentIndex(index);
}

void ProgressWindow::showEvent(QShowEvent* event) {
    // Each opening starts on the quizzes of the time the player uses now,
    // since only those compare with the next quiz; while the window stays
    // open, a time chosen in it stands. Coming back from being minimised is
    // no opening.
    if (!event->spontaneous())
        showTimeLimitInUse();
    // Restored once per window; later openings keep the geometry the window had.
    if (!m_geometryRestored) {
        m_geometryRestored = true;
        if (!restoreGeometry(m_host.windowGeometry())) {
            // As large as the screen allows, up to a comfortable size; the
            // window's frame and title bar take their share of the screen.
            QSize size(1060, 640);
            if (const QScreen* screen = (parentWidget() ? parentWidget()->screen() : this->screen())) {
                // Example: 1366 by 728 available leaves 1350 by 680, so 1060 by 640 stands; on
                // 1024 by 600 it becomes 1008 by 552, unless the layout's minimum is larger.
                const QSize room = screen->availableGeometry().size() - QSize(16, 48);
                size = size.boundedTo(room).expandedTo(minimumSizeHint());
            }
            resize(size);
            if (QWidget* owner = parentWidget())
                move(owner->geometry().center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}

void ProgressWindow::hideEvent(QHideEvent* event) {
    // Hiding is the usual way the window goes away, so the geometry is saved here as well as on
    // close.
    rememberGeometry();
    QWidget::hideEvent(event);
}

void ProgressWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Runs after the base handler so the tabs already have their new size.
    fitNotes();
}

void ProgressWindow::fitNotes() {
    // The pictures grow a whole number of times while they still fit the
    // page across and, where the window allows, down without scrolling.
    // Measured on the tabs, which follow the window also while another page
    // is on show.
    const QSize room = m_tabs->size() - QSize(0, m_tabs->tabBar()->sizeHint().height());
    const int width = room.width() - NotesMargin - m_tabs->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int sideBySideWidth = StavesLayout::Width + GuitarStaffLayout::Width + NotesGap;
    // Side by side needs room for the staves and guitar staff next to each other; otherwise
    // everything stacks in one column and needs room for two headings and two gaps in height.
    const bool sideBySide = width >= sideBySideWidth;
    int across = 0;
    int down = 0;
    if (sideBySide) {
        // Example: a width two and a half times sideBySideWidth gives across = 2.
        across = width / sideBySideWidth;
        down = (room.height() - NotesLegendHeight - HeadingHeight) /
               std::max(StavesLayout::Height, GuitarStaffLayout::Height + FingerboardLayout::Height + NotesGap);
    } else {
        across = width / std::max(StavesLayout::Width, GuitarStaffLayout::Width);
        down = (room.height() - NotesLegendHeight - 2 * HeadingHeight) /
               (StavesLayout::Height + GuitarStaffLayout::Height + FingerboardLayout::Height + 2 * NotesGap);
    }
    // Never smaller than the program's own zoom.
    const int least = std::max(m_host.zoom(), 1);
    // The upper limit is raised to the program's zoom when that is larger, so the clamp's bounds
    // stay in order: a program zoom of 4 gives 4.
    const int zoom = std::clamp(std::min(across, down), least, std::max(MaxNotesZoom, least));
    // Arranged before zooming, so the new sizes are laid out in the new arrangement.
    placeNotes(sideBySide);
    for (NoteView* view : {m_staves, m_guitarStaff, m_fingerboard})
        view->setZoom(zoom);
    // The last quiz's staff grows while its two lines above and ten rows of
    // answers below still fit the page.
    const int lastQuizText = (NotesPerQuiz / 2 + 2) * (fontMetrics().lineSpacing() + 6) + NotesMargin;
    // Clamped to 1 through 3 and, unlike the other pictures, not raised to the program's zoom.
    m_lastQuizView->setZoom(std::clamp(std::min(width / LastQuizLayout::Width,
                                                 (room.height() - lastQuizText) / LastQuizLayout::Height(false)),
                                       1, MaxNotesZoom));
}

void ProgressWindow::placeNotes(bool sideBySide) {
    // Leaves the grid untouched when the arrangement has not changed, as on most resizes.
    if (m_notesSideBySide == sideBySide)
        return;
    m_notesSideBySide = sideBySide;
    for (QWidget* part : {static_cast<QWidget*>(m_stavesHeading), static_cast<QWidget*>(m_staves),
                          static_cast<QWidget*>(m_guitarHeading), static_cast<QWidget*>(m_guitarStaff),
                          static_cast<QWidget*>(m_fingerboard)})
        m_notesGrid->removeWidget(part);
    const Qt::Alignment corner = Qt::AlignTop | Qt::AlignLeft;
    m_notesGrid->addWidget(m_stavesHeading, 0, 0);
    if (sideBySide) {
        // Side by side, the staves span rows 1 and 2 of column 0, beside the guitar staff and
        // fingerboard in column 1; stacked, all five parts go down column 0.
        m_notesGrid->addWidget(m_staves, 1, 0, 2, 1, corner);
        m_notesGrid->addWidget(m_guitarHeading, 0, 1);
        m_notesGrid->addWidget(m_guitarStaff, 1, 1, corner);
        m_notesGrid->addWidget(m_fingerboard, 2, 1, corner);
    } else {
        m_notesGrid->addWidget(m_staves, 1, 0, corner);
        m_notesGrid->addWidget(m_guitarHeading, 2, 0);
        m_notesGrid->addWidget(m_guitarStaff, 3, 0, corner);
        m_notesGrid->addWidget(m_fingerboard, 4, 0, corner);
    }
    // The stretch in column 2 keeps the pictures at the left.
    m_notesGrid->setColumnStretch(2, 1);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Keys the focused control leaves alone end up here.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier)
        m_host.showHelp(ProgressHelpTopic);
    else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    rememberGeometry();
    // With delete-on-close off, accepting only hides the window.
    event->accept();
}

bool ProgressWindow::event(QEvent* event) {
    // The Options menu may have changed weak-note practice meanwhile.
    if (event->type() == QEvent::WindowActivate) {
        // The blocker keeps the re-synced state from reaching the toggled connection, which would
        // write it back to the host.
        const QSignalBlocker quiet(m_practice);
        m_practice->setChecked(m_host.practiseWeakNotes());
    }
    // Brought forward after quizzes were played: read the record again.
    if (event->type() == QEvent::WindowActivate && recordGrew())
        reload();
    if (event->type() == QEvent::StatusTip) {
        showStatus(static_cast<QStatusTipEvent*>(event)->tip());
        // Status tips of the window's controls go to its own status line and stop here.
        return true;
    }
    return QWidget::event(event);
}
