/*
 * Shows the sections of a help file in a window that stays alive between the engine's commands.
 * Each command brings the window forward and calls ensureLoaded. That call reads the file again
 * when it is stale, resets the history and rebuilds the contents and index models, and the command
 * then goes on to showSection or showMessage. showSection renders a section, records it in the
 * history and moves the contents' current row to it. showMessage writes a page of its own and
 * clears m_current, which Back, the history actions and a palette change read as "a message is on
 * show". m_syncingContents keeps the window's own row moves from re-entering showSection.
 */
#include "help/HelpWindow.h"

#include "canvas/Contrast.h"
#include "help/HelpBrowser.h"
#include "help/HelpContentsModel.h"
#include "help/HelpIndexModel.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>
#include <QShortcut>
#include <QSize>
#include <QEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>


namespace {
// Used for the pages the window writes itself, when the file's own style may
// be missing along with the file.
const char* const MessageStyle =
    "body { color: #202020; }"
    "h2 { color: #1f4e79; font-size: x-large; margin-bottom: 10px; }"
    "p { margin-top: 0px; margin-bottom: 8px; }";

// Under a dark colour scheme the file's own colours (dark text for a light
// page) give way to light inks that keep a contrast of at least 4.5:1 on
// the page's colour; under a light one the file's colours stand.
QString SchemeStyle(const QPalette& palette) {
    // Base is the colour the page is drawn on. Under a light one the empty string is returned, so
    // appending it to the file's style sheet adds nothing.
    const QColor page = palette.color(QPalette::Active, QPalette::Base);
    if (!Contrast::isDark(page))
        return QString();
    // Keeps the wanted colour when its contrast on the page reaches the ratio, and otherwise takes
    // the grey that Contrast::greyWithRatio picks for that page and ratio.
    const auto legible = [&page](const QColor& wanted, double ratio) {
        return Contrast::ratio(wanted, page) >= ratio ? wanted : Contrast::greyWithRatio(page, ratio);
    };
    const QString text = legible(palette.color(QPalette::Active, QPalette::Text), 7.0).name();
    const QString heading = legible(QColor(0x9c, 0xc4, 0xee), 7.0).name();
    const QString link = legible(QColor(0x8c, 0xb8, 0xff), 4.5 + 0.5).name();
    const QString say = legible(QColor(0xf0, 0xa8, 0x70), 4.5 + 0.5).name();
    const QString quiet = legible(QColor(0xb8, 0xb8, 0xb8), 4.5 + 0.5).name();
    // Rules never try a wanted colour first; they always take the grey.
    const QString rule = Contrast::greyWithRatio(page, 3.0).name();
    // Callers append this after the file's or the message's own style sheet.
    return QStringLiteral("body { color: %1; } h1, h2, h3 { color: %2; } a { color: %3; } .say { color: %4; } "
                          "p.intro, p.seealso { color: %5; } table, th, td { border-color: %6; } "
                          "th { background-color: transparent; }")
        .arg(text, heading, link, say, quiet, rule);
}

// Help windows are top-level widgets owned by no widget; the engine that made
// one deletes it. One still open when the application object ends (a window
// made without an engine, or an engine that outlives the application) goes
// first, since the application tears down what widgets rely on.
void deleteHelpWindows() {
    // Picked out first: deleting one window takes windows of its own along.
    QList<QPointer<HelpWindow>> helpWindows;
    // topLevelWidgets holds every top-level widget; qobject_cast keeps only the help windows.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* helpWindow = qobject_cast<HelpWindow*>(widget))
            helpWindows << helpWindow;
    // A QPointer turns null once its window has gone along with another one, and deleting null
    // does nothing, so each window is deleted at most once.
    for (const QPointer<HelpWindow>& helpWindow : helpWindows)
        delete helpWindow.data();
}

// The title is escaped; the body goes in as it is, since it is already markup. A single arg() with
// two strings fills %1 and %2 in one pass, so a "%2" in a title is not replaced again.
QString page(const QString& title, const QString& body) {
    return QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
        .arg(title.toHtmlEscaped(), body);
}
} // namespace

// Qt::Window makes the widget a top-level window even when it has a parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // A function-local static is initialised once per process, so deleteHelpWindows is registered
    // only once however many windows are made; it runs while the QCoreApplication is destroyed.
    static const bool cleanupRegistered = [] {
        qAddPostRoutine(deleteHelpWindows);
        return true;
    }();
    Q_UNUSED(cleanupRegistered);
    // Closing the main window ends the program even while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quavelet Help"));
    buildUi();
    resize(760, 520);
}

void HelpWindow::buildUi() {
    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->setMovable(false);

    // The action is checkable: toggled drives setNavigationVisible, which sets the checked state
    // back under a signal blocker so that no loop forms.
    m_topicsAction = toolBar->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                        tr("Help &Topics"));
    m_topicsAction->setObjectName(QStringLiteral("topics"));
    m_topicsAction->setCheckable(true);
    connect(m_topicsAction, &QAction::toggled, this, &HelpWindow::setNavigationVisible);
    m_backAction = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
    m_backAction->setObjectName(QStringLiteral("back"));
    // QKeySequence::Back and Forward are the platform's standard keys for history navigation.
    m_backAction->setShortcut(QKeySequence::Back);
    connect(m_backAction, &QAction::triggered, this, &HelpWindow::goBack);
    m_forwardAction = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
    m_forwardAction->setObjectName(QStringLiteral("forward"));
    m_forwardAction->setShortcut(QKeySequence::Forward);
    connect(m_forwardAction, &QAction::triggered, this, &HelpWindow::goForward);

    // The tab widget gets no parent here; adding it to the splitter below reparents it into the
    // window.
    m_navigation = new QTabWidget;
    // The lists are views of models over the file's sections rather than
    // list widgets: a widget makes an item object per row, and a help file of
    // tens of thousands of sections would take seconds to list. Every row is
    // one line of text (beside the same icon, in the contents), so the views
    // measure one row instead of each of them.
    m_contentsModel = new HelpContentsModel(this);
    m_contentsModel->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_contents = new QListView;
    m_contents->setObjectName(QStringLiteral("contents"));
    m_contents->setSpacing(1);
    m_contents->setIconSize(QSize(16, 16));
    m_contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contents->setUniformItemSizes(true);
    m_contents->setModel(m_contentsModel);
    m_navigation->addTab(m_contents, tr("&Contents"));
    // This connect comes after setModel, because setModel gives the view a new selection model.
    connect(m_contents->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Skips rows moved by syncContents, and the invalid index given when a message
                // clears the row.
                if (!m_syncingContents && current.isValid())
                    showSection(current.data(HelpContentsModel::SectionRole).toString());
            });

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    // The '&' and the buddy let Alt with that letter put focus in the filter box.
    auto* filterLabel = new QLabel(tr("&Type a word to look for:"));
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("indexFilter"));
    m_indexFilter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_indexFilter);
    m_indexModel = new HelpIndexModel(this);
    m_index = new QListView;
    m_index->setObjectName(QStringLiteral("index"));
    m_index->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_index->setUniformItemSizes(true);
    m_index->setModel(m_indexModel);
    indexLayout->addWidget(filterLabel);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_index);
    m_navigation->addTab(indexPage, tr("&Index"));
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    // Enter in the filter opens the index's current row, which selectFirstIndexEntry sets to the
    // first match after each change of filter.
    connect(m_indexFilter, &QLineEdit::returnPressed, this, [this] { openIndexEntry(m_index->currentIndex()); });
    // Both clicked and activated may fire for one gesture. showSection does not lay out the page
    // again for the page already on show, and it adds no history entry equal to the current one,
    // so a double call changes nothing.
    connect(m_index, &QListView::clicked, this, &HelpWindow::openIndexEntry);
    connect(m_index, &QListView::activated, this, &HelpWindow::openIndexEntry);

    m_browser = new HelpBrowser;
    m_browser->setObjectName(QStringLiteral("page"));
    // Links only ever lead to other sections of the file; nothing leaves the
    // window, and the window decides which page a link opens.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->document()->setDocumentMargin(14);
    // The unzoomed font is kept, so setTextZoom multiplies it rather than an already zoomed one.
    m_pageFont = m_browser->font();
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Only bare fragment links such as "#id" naming a section of this file are followed; links
        // with a scheme or a path are ignored.
        if (url.scheme().isEmpty() && url.path().isEmpty() && m_file.find(url.fragment()))
            showSection(url.fragment());
    });

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->addWidget(m_navigation);
    m_splitter->addWidget(m_browser);
    // Extra width goes to the page, and the navigation pane keeps its size.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);
    // 240 + 520 = 760, the width that the constructor gives the window.
    m_splitter->setSizes({240, 520});
    // The navigation starts hidden; Help Topics or a command that needs it shows it.
    m_navigation->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_splitter, 1);

    // The platform's help key opens the section on using help, when the file has one.
    auto* usingHelp = new QShortcut(QKeySequence::HelpContents, this);
    connect(usingHelp, &QShortcut::activated, this, [this] {
        if (m_file.find(HelpFile::usingHelpId()))
            showSection(HelpFile::usingHelpId());
    });
    // close() hides the window without deleting it; later commands show it again.
    auto* closeWindow = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeWindow, &QShortcut::activated, this, &QWidget::close);

    // The history is empty at this point, so Back and Forward both start disabled.
    updateHistoryActions();
}

void HelpWindow::showTopic(const QString& path, int topic) {
    bringForward();
    if (!ensureLoaded(path))
        return;
    // Topic numbers become section ids through HelpFile::topicId; an unknown topic leaves a
    // message with the navigation open.
    const QString id = HelpFile::topicId(topic);
    if (m_file.find(id)) {
        showSection(id);
        return;
    }
    setNavigationVisible(true);
    showMessage(tr("Topic not found"),
                {tr("Help topic %1 is not in the help file.").arg(topic),
                 tr("Choose a topic from the contents or the index on the left.")});
}

void HelpWindow::showSectionOf(const QString& path, const QString& id) {
    bringForward();
    if (!ensureLoaded(path))
        return;
    // An id the file lacks falls back to its first section.
    showSection(m_file.find(id) ? id : m_file.sections().front().id);
}

void HelpWindow::showFinder(const QString& path) {
    bringForward();
    setNavigationVisible(true);
    // The contents tab is made current before loading, so it is ready even behind a failure
    // message.
    m_navigation->setCurrentWidget(m_contents);
    if (!ensureLoaded(path))
        return;
    // A page already on show is kept; the first section appears only after a reload or a message.
    if (m_current.isEmpty())
        showSection(m_file.sections().front().id);
    m_contents->setFocus();
}

void HelpWindow::showUsingHelp(const QString& path) {
    bringForward();
    if (!ensureLoaded(path))
        return;
    if (m_file.find(HelpFile::usingHelpId())) {
        showSection(HelpFile::usingHelpId());
        return;
    }
    setNavigationVisible(true);
    showMessage(tr("Topic not found"),
                {tr("The section on using help is not in the help file."),
                 tr("Choose a topic from the contents or the index on the left.")});
}

// The file is still loaded, so that the contents and the index are there to choose from.
void HelpWindow::showUnknownCommand(const QString& path, int command) {
    bringForward();
    if (!ensureLoaded(path))
        return;
    setNavigationVisible(true);
    showMessage(tr("Help is not available"),
                {tr("Help command %1 is not known.").arg(command),
                 tr("Choose a topic from the contents or the index on the left.")});
}

bool HelpWindow::ensureLoaded(const QString& path) {
    if (m_file.isStale(path)) {
        // The contents read the file's sections, which reading replaces.
        m_contentsModel->setFile(nullptr);
        m_file.load(path);
        // Relative resources in the pages resolve against the file's folder; when the file did not
        // load, no folder is used.
        m_browser->setResourceFolder(m_file.status() == HelpFile::Status::Loaded ? QFileInfo(path).absolutePath()
                                                                                 : QString());
        // The old ids may not exist in the new file, so the history starts afresh.
        m_history.clear();
        m_historyPos = -1;
        m_current.clear();
        // This runs whatever the status, so the lists always match the file just read.
        rebuildLists();
        updateHistoryActions();
    }
    // Every status returns inside the switch; the final return covers a value outside the enum.
    switch (m_file.status()) {
    case HelpFile::Status::Loaded:
        return true;
    case HelpFile::Status::NotLoaded:
    case HelpFile::Status::Missing:
        showMessage(tr("Help is not available"),
                    {path.isEmpty() ? tr("No help file has been named.")
                                    : tr("The help file %1 could not be found.").arg(path),
                     tr("The help file is installed with Quavelet. Installing the program again "
                                    "puts it back in place.")});
        return false;
    case HelpFile::Status::Unreadable:
        showMessage(tr("Help is not available"),
                    {tr("The help file %1 could not be read: %2.").arg(path, m_file.error()),
                     tr("The help file is installed with Quavelet. Installing the program again "
                                    "puts it back in place.")});
        return false;
    }
    return false;
}

void HelpWindow::rebuildLists() {
    m_contentsModel->setFile(&m_file);
    m_indexModel->setFile(&m_file);
    // The models are reset first, so row 0 of the index refers to the new entries.
    selectFirstIndexEntry();
}

void HelpWindow::bringForward() {
    // Only the minimized flag is cleared; a maximized window stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::setNavigationVisible(bool visible) {
    m_navigation->setVisible(visible);
    // Without the blocker, setChecked would emit toggled and call this method again.
    const QSignalBlocker blocker(m_topicsAction);
    m_topicsAction->setChecked(visible);
}

// isHidden reports the pane's own state even while the whole window is hidden, which isVisible
// would not.
bool HelpWindow::navigationVisible() const { return !m_navigation->isHidden(); }

void HelpWindow::showSection(const QString& id, bool remember) {
    const HelpFile::Section* section = m_file.find(id);
    // An id that is not in the file does nothing.
    if (!section)
        return;
    // MaxPageLength is 512 * 1024 = 524288 UTF-16 units; longer markup gets a message, which also
    // clears m_current.
    if (section->html.size() > MaxPageLength) {
        showMessage(tr("Page too large"),
                    {tr("The page \"%1\" of the help file %2 is too large to show.")
                         .arg(section->title, m_file.path()),
                     tr("The help file is installed with Quavelet. Installing the program again "
                                    "puts it back in place.")});
        return;
    }
    // The page is laid out only on a change of section; changeEvent clears m_current to force a
    // fresh layout.
    if (id != m_current) {
        // The default style sheet applies to HTML set after it, so it must come before setHtml.
        m_browser->document()->setDefaultStyleSheet(m_file.styleSheet() + SchemeStyle(m_browser->palette()));
        m_browser->setHtml(page(section->title, section->html));
        m_current = id;
    }
    // Entries forward of the position are dropped before the push. Example: with [a, b, c] and
    // position 0, showing d gives [a, d] with position 1. Back, Forward and a palette change pass
    // remember = false.
    if (remember && (m_historyPos < 0 || m_history[m_historyPos] != id)) {
        m_history.resize(m_historyPos + 1);
        m_history.push_back(id);
        m_historyPos = int(m_history.size()) - 1;
    }
    syncContents();
    updateHistoryActions();
}

void HelpWindow::showMessage(const QString& heading, const QStringList& paragraphs) {
    // Escaping makes translated text containing < or & show literally.
    QString body = QStringLiteral("<h2>%1</h2>").arg(heading.toHtmlEscaped());
    for (const QString& paragraph : paragraphs)
        body += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    m_browser->document()->setDefaultStyleSheet(QString::fromLatin1(MessageStyle) + SchemeStyle(m_browser->palette()));
    m_browser->setHtml(page(heading, body));
    // The history is left as it is, so Back returns to the page this message covers.
    m_current.clear();
    syncContents();
    updateHistoryActions();
}

void HelpWindow::syncContents() {
    // The contents list the sections in the order of the file.
    const HelpFile::Section* section = m_current.isEmpty() ? nullptr : m_file.find(m_current);
    // find returns a pointer into sections(), so the row is the pointer difference; for the third
    // section that is row 2. With no section the index is invalid, which clears the row.
    const QModelIndex row =
        section ? m_contentsModel->index(int(section - m_file.sections().data())) : QModelIndex();
    // The flag tells the currentChanged handler that this move is the window's own.
    m_syncingContents = true;
    m_contents->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    m_syncingContents = false;
}

void HelpWindow::filterIndex(const QString& text) {
    // Trimming stops surrounding spaces from filtering out every entry.
    m_indexModel->setFilter(text.trimmed());
    selectFirstIndexEntry();
}

void HelpWindow::selectFirstIndexEntry() {
    const QModelIndex first = m_indexModel->index(0); // invalid while nothing matches
    m_index->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    if (first.isValid())
        m_index->scrollTo(first);
}

void HelpWindow::openIndexEntry(const QModelIndex& index) {
    // The index is invalid when Enter is pressed while nothing matches.
    if (index.isValid())
        showSection(index.data(HelpIndexModel::SectionRole).toString());
}

void HelpWindow::goBack() {
    // From a message page, Back returns to the page that was on show before it.
    const int target = m_current.isEmpty() ? m_historyPos : m_historyPos - 1;
    if (target < 0)
        return;
    m_historyPos = target;
    // The position is set first, so updateHistoryActions inside showSection sees the new one.
    showSection(m_history[target], false);
}

void HelpWindow::goForward() {
    // At the last entry there is nothing forward.
    if (m_historyPos + 1 >= int(m_history.size()))
        return;
    ++m_historyPos;
    showSection(m_history[m_historyPos], false);
}

void HelpWindow::updateHistoryActions() {
    // This matches goBack: its target is at least 0 exactly in these cases.
    m_backAction->setEnabled(m_historyPos > 0 || (m_current.isEmpty() && m_historyPos >= 0));
    m_forwardAction->setEnabled(m_historyPos + 1 < int(m_history.size()));
}

QString HelpWindow::pageText() const { return m_browser->toPlainText(); }

QTextBrowser* HelpWindow::browser() const { return m_browser; }

QStringList HelpWindow::contentsTitles() const {
    QStringList titles;
    for (int row = 0; row < m_contentsModel->rowCount(); ++row)
        titles << m_contentsModel->index(row).data().toString();
    return titles;
}

QStringList HelpWindow::visibleIndexEntries() const {
    QStringList entries;
    // The index model's rows are only the entries its filter lets through.
    for (int row = 0; row < m_indexModel->rowCount(); ++row)
        entries << m_indexModel->index(row).data().toString();
    return entries;
}

QString HelpWindow::indexTarget(const QString& entry) const { return m_indexModel->target(entry); }

// setText emits textChanged, so this takes the same path through filterIndex as typing does.
void HelpWindow::setIndexFilter(const QString& text) { m_indexFilter->setText(text); }

void HelpWindow::setTextZoom(int zoom) {
    // Zero or a negative zoom becomes 1.
    zoom = std::max(zoom, 1);
    if (zoom == m_textZoom)
        return;
    m_textZoom = zoom;
    QFont font = m_pageFont;
    // A font set in pixels has a positive pixelSize, and one set in points does not; whichever is
    // set is scaled, so 10 pt at zoom 3 becomes 30 pt.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * zoom);
    else
        font.setPointSizeF(font.pointSizeF() * zoom);
    m_browser->setFont(font);
}

void HelpWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new colour scheme: the page on show is laid out again in its inks.
    if (event->type() == QEvent::PaletteChange && !m_current.isEmpty()) {
        // showSection takes a reference, so the id is copied before m_current is cleared. Clearing
        // it makes the id differ from m_current, so the page is laid out again in the new inks.
        const QString id = m_current;
        m_current.clear();
        showSection(id, false);
    }
}
