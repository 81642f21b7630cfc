#include "window/Main.h"
#include "TestSupport.h"
#include "help/HelpEngine.h"
#include "quiz/RandomSource.h"
#include "window/HintBar.h"
#include "window/MenuStyle.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <QWindow>

// The main window as the player meets it: layout, hints, help, keys and a
// quiz played with the letter buttons.
class TestWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void controlBounds_data();
    void controlBounds();
    void startUpState();
    void centredWithItsFrame();
    void hintsShowInTheStatusBar_data();
    void hintsShowInTheStatusBar();
    void menuEntryHintKeepsItsFullStop();
    void hintFollowsThePointer();
    void closedMenuLeavesNoHint_data();
    void closedMenuLeavesNoHint();
    void everyHintFitsTheBar();
    void screenShowsTheWholeHint();
    void noPopUpTips();
    void menuMarksAndPictures_data();
    void menuMarksAndPictures();
    void f1OpensTheFocusedControlsTopic_data();
    void f1OpensTheFocusedControlsTopic();
    void helpMenuCommands_data();
    void helpMenuCommands();
    void typedLettersAnswerOnlyDuringAQuiz();
    void modifiedKeysNeverAnswer_data();
    void modifiedKeysNeverAnswer();
    void altLetterOpensItsMenuDuringAQuiz();
    void plusAndMinusSetTheLevelOnlyOutsideAQuiz();
    void levelScrollBar();
    void levelScrollBarKeys_data();
    void levelScrollBarKeys();
    void levelScrollBarTroughClick_data();
    void levelScrollBarTroughClick();
    void levelScrollBarThumbIsASquareThatMovesEachLevel();
    void findNoteButton();
    void wholeQuizWithTheLetterButtons();
    void keysPressTheFocusedCloseButton_data();
    void keysPressTheFocusedCloseButton();

private:
    void typeText(const QString& text);
    std::unique_ptr<WindowFixture> fixture;
    RecordingMessageBoxes* boxes = nullptr;
    RecordingHelp* help = nullptr;
    TFormQuavelet* form = nullptr;
};

void TestWindow::init() {
    fixture = std::make_unique<WindowFixture>();
    boxes = &fixture->boxes;
    help = &fixture->help;
    form = fixture->form.get();
    fixture->random.seed(3);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
}

void TestWindow::cleanup() {
    fixture.reset();
}

void TestWindow::typeText(const QString& text) {
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form->cmdClose;
    for (QChar c : text)
        QTest::keyClick(focus, c.toLatin1());
}

void TestWindow::controlBounds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("pbxStaff") << "pbxStaff" << QRect(8, 37, 201, 153);
    QTest::newRow("cmdClose") << "cmdClose" << QRect(200, 273, 51, 25);
    QTest::newRow("tbarNotes") << "tbarNotes" << QRect(11, 199, 235, 27);
    for (int n = 0; n < 7; ++n)
        QTest::addRow("tbNote%d", n) << QStringLiteral("tbNote%1").arg(n) << QRect(35 * n, 2, 25, 25);
    QTest::newRow("pnlCount") << "pnlCount" << QRect(216, 59, 34, 65);
    QTest::newRow("lblCount") << "lblCount" << QRect(10, 39, 15, 13);
    QTest::newRow("Image1") << "Image1" << QRect(9, 5, 16, 16);
    QTest::newRow("pnlInstrument") << "pnlInstrument" << QRect(12, 199, 234, 89);
    QTest::newRow("pbxInstrument") << "pbxInstrument" << QRect(1, 1, 232, 87);
    QTest::newRow("tbarOptions") << "tbarOptions" << QRect(0, 0, 256, 24);
    const std::pair<const char*, int> options[] = {{"tbNoteButtons", 1},  {"tbPianoKeys", 24},  {"tbGuitar", 47},
                                                   {"tbTrebleNotes", 78}, {"tbBassNotes", 101}, {"tbAllNotes", 124},
                                                   {"tbSingleOctave", 155}, {"tbFullRange", 178}, {"tbBeginQuiz", 209},
                                                   {"tbEndQuiz", 232}};
    for (const auto& [name, left] : options)
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, 1, 23, 22);
    QTest::newRow("tbarStatus") << "tbarStatus" << QRect(0, 232, 257, 34);
    QTest::newRow("pnlLevel") << "pnlLevel" << QRect(0, 2, 126, 28);
    QTest::newRow("lblLevel") << "lblLevel" << QRect(76, 7, 41, 13);
    QTest::newRow("sbLevel") << "sbLevel" << QRect(8, 7, 60, 13);
    QTest::newRow("pnlScoreboard") << "pnlScoreboard" << QRect(130, 2, 126, 28);
    QTest::newRow("Label1") << "Label1" << QRect(48, 7, 27, 13);
    QTest::newRow("pnlScore") << "pnlScore" << QRect(12, 4, 28, 20);
    QTest::newRow("pnlMaxScore") << "pnlMaxScore" << QRect(85, 4, 28, 20);
    QTest::newRow("sbHints") << "sbHints" << QRect(0, 304, 256, 19);
}

void TestWindow::controlBounds() {
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    auto* control = form->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), bounds);
}

void TestWindow::startUpState() {
    QCOMPARE(form->client->size(), QSize(256, 323));
    QCOMPARE(form->windowTitle(), QStringLiteral("Quavelet"));
    QVERIFY(!form->tbarNotes->isHidden());
    QVERIFY(form->pnlInstrument->isHidden());
    QVERIFY(form->actEndQuiz->isChecked());
    QVERIFY(!form->actBeginQuiz->isChecked());
    QCOMPARE(form->pnlScore->text(), QStringLiteral("0"));
    QCOMPARE(form->Label1->text(), QStringLiteral("out of"));
    QCOMPARE(form->pnlMaxScore->text(), QStringLiteral("200"));
    QCOMPARE(form->lblCount->text(), QString());
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level 1"));
    QCOMPARE(form->Session.state().Level, 1);
    QCOMPARE(QApplication::focusWidget(), form->cmdClose);
    QCOMPARE(form->FSelection, -1);
    QVERIFY(!form->tmrCount->isEnabled());
    // Fixed frame: neither resizable nor maximisable.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void TestWindow::hintsShowInTheStatusBar_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    const QString letters = QStringLiteral("Use these buttons or the keyboard to select notes");
    QTest::newRow("letter button A") << "tbNote0" << letters;
    QTest::newRow("letter button G") << "tbNote6" << letters;
    QTest::newRow("toolbar treble button") << "tbTrebleNotes" << QStringLiteral("Use notes in the treble staff only");
    QTest::newRow("toolbar bass button") << "tbBassNotes" << QStringLiteral("Use notes in the bass staff only");
    QTest::newRow("toolbar begin button") << "tbBeginQuiz" << QStringLiteral("Begin a quiz");
    QTest::newRow("staff") << "pbxStaff" << QStringLiteral("The notes in the quiz are displayed in this area");
    QTest::newRow("close") << "cmdClose" << QStringLiteral("Exit Quavelet");
    QTest::newRow("count label") << "lblCount" << QStringLiteral("Seconds remaining to identify the current note");
    QTest::newRow("level scroll bar") << "sbLevel" << QStringLiteral("Choose a level, then start the quiz");
    QTest::newRow("score") << "pnlScore" << QStringLiteral("Your score is shown here during and after a quiz");
    QTest::newRow("options toolbar") << "tbarOptions" << QString();
}

void TestWindow::hintsShowInTheStatusBar() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    form->sbHints->showMessage(QStringLiteral("stale"));
    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(control, &enter);
    QCOMPARE(form->sbHints->currentMessage(), hint);
}

// The window's frame, not only its client area, is centred on the screen.
void TestWindow::centredWithItsFrame() {
    const QRect frame = form->frameGeometry();
    QVERIFY(frame.size() != form->geometry().size());
    const QRect available = form->screen()->availableGeometry();
    QVERIFY(qAbs((frame.left() - available.left()) - (available.right() - frame.right())) <= 1);
    QVERIFY(qAbs((frame.top() - available.top()) - (available.bottom() - frame.bottom())) <= 1);
}

void TestWindow::menuEntryHintKeepsItsFullStop() {
    // Open the Options menu from the menu bar and highlight its entries.
    form->menuBar()->setActiveAction(form->Menu.mnuOptions->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(form->Menu.mnuOptions));
    form->Menu.mnuOptions->setActiveAction(form->Menu.miTrebleNotes);
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("Use notes in the treble staff only."));
    form->Menu.mnuOptions->setActiveAction(form->Menu.miFullRange);
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("(Piano) Show the full range of notes"));
    form->Menu.mnuOptions->close();
}

namespace {
enum class Mark { None, Bullet, Tick };

// Where `picture` (a masked cell) shows unchanged in `shot`, searched along
// the entry's row; a null point when it shows nowhere.
QPoint FindPicture(const QImage& shot, const QRect& entry, const QImage& picture) {
    for (int y = entry.top(); y + picture.height() <= entry.bottom() + 1; ++y)
        for (int x = entry.left(); x < entry.left() + 60; ++x) {
            bool same = true;
            for (int py = 0; py < picture.height() && same; ++py)
                for (int px = 0; px < picture.width() && same; ++px) {
                    const QRgb want = picture.pixel(px, py);
                    same = qAlpha(want) != 255 || (shot.pixel(x + px, y + py) & 0xffffff) == (want & 0xffffff);
                }
            if (same)
                return QPoint(x, y);
        }
    return QPoint();
}

// The shape drawn in the mark column, told apart by its ink: a bullet is a
// 6 x 6 dot, symmetric both ways; a tick is 7 x 7, lowest on its left half
// and highest at its right edge. The entry's outer rows are left out: the
// first and last entries reach over the menu's frame.
Mark MarkIn(const QImage& shot, const QRect& entryColumn) {
    const QRect column = entryColumn.adjusted(0, 2, 0, -2);
    const QRgb ground = shot.pixel(column.left(), column.center().y()) & 0xffffff;
    QRect ink;
    for (int y = column.top(); y <= column.bottom(); ++y)
        for (int x = column.left(); x <= column.right(); ++x)
            if ((shot.pixel(x, y) & 0xffffff) != ground)
                ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty())
        return Mark::None;
    const auto isInk = [&](int x, int y) { return (shot.pixel(x, y) & 0xffffff) != ground; };
    if (ink.size() == QSize(6, 6)) {
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                if (isInk(x, y) != isInk(ink.right() - (x - ink.left()), y) ||
                    isInk(x, y) != isInk(x, ink.bottom() - (y - ink.top())))
                    return Mark::None;
        return Mark::Bullet;
    }
    if (ink.size() == QSize(7, 7) && isInk(ink.right(), ink.top()) && !isInk(ink.left(), ink.top()) &&
        !isInk(ink.right(), ink.bottom()) && isInk(ink.left() + 2, ink.bottom()))
        return Mark::Tick;
    return Mark::None;
}
} // namespace

void TestWindow::menuMarksAndPictures_data() {
    QTest::addColumn<bool>("guitar"); // the guitar chosen first
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("checked plain entry: End Quiz") << false << "miEndQuiz" << int(Mark::Tick) << 9 << true;
    QTest::newRow("unchecked plain entry: Begin Quiz") << false << "miBeginQuiz" << int(Mark::None) << 8 << true;
    QTest::newRow("checked radio entry: Note Buttons") << false << "miNoteButtons" << int(Mark::Bullet) << 0 << true;
    QTest::newRow("unchecked radio entry: Piano Keys") << false << "miPianoKeys" << int(Mark::None) << 1 << true;
    QTest::newRow("disabled entry: Full Keyboard Range") << false << "miFullRange" << int(Mark::None) << 7 << false;
    QTest::newRow("checked plain entry: Guitar Frets") << true << "miGuitar" << int(Mark::Tick) << 2 << true;
    QTest::newRow("radio entry left by the guitar") << true << "miNoteButtons" << int(Mark::None) << 0 << true;
    QTest::newRow("disabled checked radio entry: Treble Notes")
        << true << "miTrebleNotes" << int(Mark::Bullet) << 3 << false;
}

// The menus as drawn: a checked radio entry shows a bullet and a checked
// plain entry a tick, each in a column beside the entry's picture; a disabled
// entry shows its normal picture greyed by the menu, not the toolbar's
// disabled picture.
void TestWindow::menuMarksAndPictures() {
    QFETCH(bool, guitar);
    QFETCH(QString, entry);
    QFETCH(int, mark);
    QFETCH(int, picture);
    QFETCH(bool, enabled);
    if (guitar)
        form->actGuitar->trigger();
    auto* action = form->findChild<QAction*>(entry);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), enabled);
    QMenu* menu = form->Menu.mnuGame->actions().contains(action) ? form->Menu.mnuGame : form->Menu.mnuOptions;
    form->menuBar()->setActiveAction(menu->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect bounds = menu->actionGeometry(action);
    menu->close();

    QCOMPARE(int(MarkIn(shot, MenuStyle::markRect(bounds))), mark);

    const QImage normal = form->Pictures.ilTBEnabled.picture(picture);
    QStyleOption option;
    option.initFrom(menu);
    const QImage greyed =
        menu->style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(normal), &option).toImage();
    const QImage toolbarDisabled = form->Pictures.ilTBDisabled.picture(picture);
    QVERIFY(greyed != toolbarDisabled);
    const QPoint at = FindPicture(shot, bounds, enabled ? normal : greyed);
    QVERIFY2(!at.isNull(), "the entry's picture is not on show");
    QVERIFY2(at.x() > MenuStyle::markRect(bounds).right(), "the picture overlaps the mark column");
    if (!enabled)
        QVERIFY(FindPicture(shot, bounds, toolbarDisabled).isNull());
}

// Real pointer moves, given to the window as the pointer gives them: the bar
// shows the hint of the control under the pointer or of its nearest
// enclosing one, also when the pointer goes back from a child onto its
// parent (which brings the parent no Enter of its own), and nothing once the
// pointer has left the window.
void TestWindow::hintFollowsThePointer() {
    QWindow* window = form->windowHandle();
    auto pointAt = [this, window](QWidget* control, QPoint point) {
        QTest::mouseMove(window, control->mapTo(form, point));
        return form->sbHints->currentMessage();
    };
    // The pointer comes into the window from outside.
    QCursor::setPos(form->mapToGlobal(QPoint(2, form->height() - 2)));
    QCoreApplication::processEvents();
    QCOMPARE(pointAt(form->pbxStaff, QPoint(20, 20)), QStringLiteral("The notes in the quiz are displayed in this area"));
    // Off the staff onto the bare client area, which has no hint.
    QCOMPARE(pointAt(form->client, QPoint(3, 100)), QString());
    QCOMPARE(pointAt(form->sbLevel, QPoint(30, 6)), QStringLiteral("Choose a level, then start the quiz"));
    // From the scroll bar onto its panel, then onto the panel's toolbar.
    QCOMPARE(pointAt(form->pnlLevel, QPoint(3, 3)), QStringLiteral("Choose a level, then start the quiz"));
    QCOMPARE(pointAt(form->tbarStatus, QPoint(5, 32)), QString());
    QCOMPARE(pointAt(form->pnlScore, QPoint(5, 5)), QStringLiteral("Your score is shown here during and after a quiz"));
    QCOMPARE(pointAt(form->tbTrebleNotes, QPoint(5, 5)), QStringLiteral("Use notes in the treble staff only"));
    // Out of the window.
    QCursor::setPos(form->frameGeometry().bottomRight() + QPoint(50, 50));
    QCoreApplication::processEvents();
    QCOMPARE(form->sbHints->currentMessage(), QString());
}

void TestWindow::closedMenuLeavesNoHint_data() {
    QTest::addColumn<bool>("overStaff"); // else outside the window
    QTest::addColumn<bool>("byClick");   // the entry chosen, else Escape
    QTest::addColumn<QString>("hint");
    const QString staff = QStringLiteral("The notes in the quiz are displayed in this area");
    QTest::newRow("Escape, pointer over the staff") << true << false << staff;
    QTest::newRow("Escape, pointer outside the window") << false << false << QString();
    QTest::newRow("entry chosen, pointer over the staff") << true << true << staff;
    QTest::newRow("entry chosen, pointer outside the window") << false << true << QString();
}

// Closing a menu with a highlighted entry leaves the hint of the control
// under the pointer, not the entry's.
void TestWindow::closedMenuLeavesNoHint() {
    QFETCH(bool, overStaff);
    QFETCH(bool, byClick);
    QFETCH(QString, hint);
    QCursor::setPos(overStaff ? form->pbxStaff->mapToGlobal(QPoint(20, 20))
                              : form->frameGeometry().bottomRight() + QPoint(50, 50));
    QCoreApplication::processEvents();
    form->menuBar()->setActiveAction(form->Menu.mnuOptions->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(form->Menu.mnuOptions));
    form->Menu.mnuOptions->setActiveAction(form->Menu.miTrebleNotes);
    QCOMPARE(form->sbHints->currentMessage(), QStringLiteral("Use notes in the treble staff only."));
    if (byClick)
        QTest::mouseClick(form->Menu.mnuOptions, Qt::LeftButton, {},
                          form->Menu.mnuOptions->actionGeometry(form->Menu.miTrebleNotes).center());
    else
        QTest::keyClick(form->Menu.mnuOptions, Qt::Key_Escape);
    if (form->Menu.mnuOptions->isVisible())
        form->Menu.mnuOptions->close();
    QCoreApplication::processEvents();
    QCOMPARE(form->sbHints->currentMessage(), hint);
}

// Every hint of the window, of its controls, commands and menu entries,
// shows whole in the bar's text area at the bar's font.
void TestWindow::everyHintFitsTheBar() {
    auto* bar = qobject_cast<HintBar*>(form->sbHints);
    QVERIFY(bar);
    QCOMPARE(QFontInfo(bar->font()).pixelSize(), 11);
    const QFontMetrics metrics(bar->font());
    const int room = bar->textArea().width();
    QVERIFY(bar->textArea().right() < bar->width());
    const QSet<QString> hints = EveryHint(form);
    QVERIFY(hints.contains(QStringLiteral("Use these controls or the keyboard to select notes")));
    QVERIFY(hints.contains(QStringLiteral("Use these buttons or the keyboard to select notes")));
    QVERIFY(hints.contains(QStringLiteral("Use notes in the treble staff only.")));
    for (const QString& hint : std::as_const(hints)) {
        const int width = std::max(metrics.horizontalAdvance(hint), metrics.boundingRect(hint).width());
        QVERIFY2(width <= room, qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels").arg(hint).arg(width).arg(room)));
    }
}

// What the screen shows of the bar is the bar painted whole, after one hint
// follows another: no part of the text area keeps the hint before.
void TestWindow::screenShowsTheWholeHint() {
    QStatusBar* bar = form->sbHints;
    const QRect onWindow(bar->mapTo(form, QPoint(0, 0)), bar->size());
    for (const QString& hint : {QStringLiteral("Exit Quavelet"), QStringLiteral("Use these buttons or the keyboard to select notes"),
                                QStringLiteral("Use notes in the treble staff only"), QString()}) {
        form->ShowHint(hint);
        QCoreApplication::processEvents();
        const QImage shown = form->screen()
                                 ->grabWindow(form->winId(), onWindow.x(), onWindow.y(), onWindow.width(), onWindow.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage whole = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(shown == whole, qPrintable(hint));
    }
}

void TestWindow::noPopUpTips() {
    for (QWidget* control : {static_cast<QWidget*>(form->tbTrebleNotes), static_cast<QWidget*>(form->tbNote[0]),
                             static_cast<QWidget*>(form->pbxStaff)}) {
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QVERIFY(QApplication::sendEvent(control, &tip)); // taken by the window, shown nowhere
    }
}

void TestWindow::f1OpensTheFocusedControlsTopic_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("topic");
    QTest::newRow("level scroll bar") << "sbLevel" << 10;
    QTest::newRow("close button") << "cmdClose" << 1;
}

void TestWindow::f1OpensTheFocusedControlsTopic() {
    QFETCH(QString, name);
    QFETCH(int, topic);
    auto* control = form->findChild<QWidget*>(name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_F1);
    QCOMPARE(help->calls.size(), 1);
    QCOMPARE(help->calls.front().first, HelpCommand::Context);
    QCOMPARE(help->calls.front().second, topic);
}

void TestWindow::helpMenuCommands_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("data");
    QTest::newRow("Contents") << "miHelpContents" << int(HelpCommand::Finder) << 0;
    QTest::newRow("Keyboard") << "miHelpKeyboard" << int(HelpCommand::Context) << 20;
    QTest::newRow("Using Help") << "miUsingHelp" << int(HelpCommand::HelpOnHelp) << 0;
}

void TestWindow::helpMenuCommands() {
    QFETCH(QString, entry);
    QFETCH(int, command);
    QFETCH(int, data);
    form->findChild<QAction*>(entry)->trigger();
    QCOMPARE(help->calls.size(), 1);
    QCOMPARE(int(help->calls.front().first), command);
    QCOMPARE(help->calls.front().second, data);
}

void TestWindow::typedLettersAnswerOnlyDuringAQuiz() {
    typeText(QStringLiteral("abcdefgABCDEFG"));
    QVERIFY(!form->Session.state().QuizRunning);
    QVERIFY(boxes->informations.isEmpty());
    form->actBeginClick();
    form->Session.state().NoteIndex = 0; // middle C
    // Characters that are no letter answer change nothing.
    typeText(QStringLiteral("h9+-"));
    QCOMPARE(form->Session.state().NotesLeft, 19);
    QVERIFY(boxes->informations.isEmpty());
    QCOMPARE(form->Session.state().Level, 1);
    // A space is no answer either; as a key it presses the focused Close
    // button, which asks before ending a running quiz.
    boxes->answerYes = false;
    typeText(QStringLiteral(" "));
    QCOMPARE(boxes->confirmations.size(), 1);
    QCOMPARE(form->Session.state().NotesLeft, 19);
    QVERIFY(boxes->informations.isEmpty());
    typeText(QStringLiteral("c"));
    QCOMPARE(form->Session.state().Score, 10);
    QCOMPARE(form->Session.state().NotesLeft, 18);
    form->Session.state().NoteIndex = 0;
    typeText(QStringLiteral("C"));
    QCOMPARE(form->Session.state().Score, 20);
    form->Session.state().NoteIndex = 0;
    typeText(QStringLiteral("e"));
    QCOMPARE(boxes->informations, QStringList{QStringLiteral("You picked E, but the note was really C")});
    // Typed characters never reach the focused Close button.
    QVERIFY(form->isVisible());
}

void TestWindow::modifiedKeysNeverAnswer_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<char>("character");
    QTest::newRow("Alt+C") << int(Qt::AltModifier) << 'c';
    QTest::newRow("Ctrl+C") << int(Qt::ControlModifier) << 'c';
    QTest::newRow("Meta+C") << int(Qt::MetaModifier) << 'c';
    QTest::newRow("Ctrl+Shift+C") << int(Qt::ControlModifier | Qt::ShiftModifier) << 'C';
    QTest::newRow("Alt+E") << int(Qt::AltModifier) << 'e';
    QTest::newRow("Ctrl++") << int(Qt::ControlModifier) << '+';
    QTest::newRow("Alt+-") << int(Qt::AltModifier) << '-';
}

// A letter with Alt, Ctrl or Meta is no typed answer, and a plus or minus
// with them no level change; Shift alone still types.
void TestWindow::modifiedKeysNeverAnswer() {
    QFETCH(int, modifiers);
    QFETCH(char, character);
    const bool levelKey = character == '+' || character == '-';
    if (levelKey)
        form->SetLevel(6);
    else
        form->actBeginClick();
    form->Session.state().NoteIndex = 0; // middle C
    QTest::keyClick(form->cmdClose, character, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form->Session.state().Level, levelKey ? 6 : 1);
    QCOMPARE(form->Session.state().NotesLeft, levelKey ? 0 : 19);
    QCOMPARE(form->Session.state().Score, 0);
    QVERIFY(boxes->informations.isEmpty());
    if (levelKey)
        return;
    QTest::keyClick(form->cmdClose, 'C', Qt::ShiftModifier);
    QCOMPARE(form->Session.state().Score, 10);
}

// Alt with a menu's access key opens that menu, also during a quiz, and
// answers nothing.
void TestWindow::altLetterOpensItsMenuDuringAQuiz() {
    form->actBeginClick();
    const int notesLeft = form->Session.state().NotesLeft;
    QTest::keyClick(form->cmdClose, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(form->Menu.mnuGame->isVisible());
    form->Menu.mnuGame->close();
    QCOMPARE(form->Session.state().NotesLeft, notesLeft);
    QVERIFY(boxes->informations.isEmpty());
}

void TestWindow::plusAndMinusSetTheLevelOnlyOutsideAQuiz() {
    typeText(QStringLiteral("-"));
    QCOMPARE(form->Session.state().Level, 1);
    typeText(QStringLiteral("++"));
    QCOMPARE(form->Session.state().Level, 3);
    QCOMPARE(form->sbLevel->value(), 3);
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level 3"));
    typeText(QString(12, QLatin1Char('+')));
    QCOMPARE(form->Session.state().Level, 12);
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level 12"));
    form->actBeginClick();
    QCOMPARE(form->Session.state().PoolSize, 26);
    typeText(QStringLiteral("--"));
    QCOMPARE(form->Session.state().Level, 12);
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level 12"));
    form->actEndClick();
    typeText(QStringLiteral("-"));
    QCOMPARE(form->Session.state().Level, 11);
}

void TestWindow::levelScrollBar() {
    form->sbLevel->setValue(7);
    QCOMPARE(form->Session.state().Level, 7);
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level 7"));
    form->SetLevel(13);
    form->SetLevel(0);
    QCOMPARE(form->Session.state().Level, 7);
    QCOMPARE(form->sbLevel->value(), 7);
    form->actBeginClick();
    QVERIFY(!form->sbLevel->isEnabled());
}

void TestWindow::levelScrollBarKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("level");
    QTest::newRow("Left") << int(Qt::Key_Left) << 5;
    QTest::newRow("Up") << int(Qt::Key_Up) << 5;
    QTest::newRow("Right") << int(Qt::Key_Right) << 7;
    QTest::newRow("Down") << int(Qt::Key_Down) << 7;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 5; // a page is one level
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 7;
    QTest::newRow("Home") << int(Qt::Key_Home) << 1;
    QTest::newRow("End") << int(Qt::Key_End) << 12;
}

// The focused scroll bar's keys move its thumb the way they point: Left and
// Up one level down, Right and Down one level up.
void TestWindow::levelScrollBarKeys() {
    QFETCH(int, key);
    QFETCH(int, level);
    form->SetLevel(6);
    form->sbLevel->setFocus();
    QTest::keyClick(form->sbLevel, Qt::Key(key));
    QCOMPARE(form->Session.state().Level, level);
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level %1").arg(level));
    // During a quiz the scroll bar is disabled and gives the focus away.
    form->actBeginClick();
    QCOMPARE(QApplication::focusWidget(), form->cmdClose);
}

void TestWindow::levelScrollBarTroughClick_data() {
    QTest::addColumn<bool>("rightOfThumb");
    QTest::addColumn<int>("level");
    QTest::newRow("left of the thumb") << false << 5;
    QTest::newRow("right of the thumb") << true << 7;
}

// A click in the trough moves one level towards the click, never to the
// point clicked.
void TestWindow::levelScrollBarTroughClick() {
    QFETCH(bool, rightOfThumb);
    QFETCH(int, level);
    QScrollBar* bar = form->sbLevel;
    form->SetLevel(6);
    const QRect thumb = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const QPoint point(rightOfThumb ? groove.right() : groove.left(), bar->height() / 2);
    QVERIFY(!thumb.contains(point));
    QTest::mouseClick(bar, Qt::LeftButton, {}, point);
    QCOMPARE(form->Session.state().Level, level);
    QCOMPARE(form->lblLevel->text(), QStringLiteral("Level %1").arg(level));
}

// The thumb is a square as high as the bar, so it has room to move: each
// level puts it further right, from one end of the trough to the other.
void TestWindow::levelScrollBarThumbIsASquareThatMovesEachLevel() {
    QScrollBar* bar = form->sbLevel;
    const QRect groove = ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    int lastLeft = -1;
    for (int level = 1; level <= 12; ++level) {
        form->SetLevel(level);
        const QRect thumb = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
        QCOMPARE(thumb.size(), QSize(13, 13));
        QVERIFY2(thumb.left() > lastLeft, qPrintable(QStringLiteral("level %1 at %2").arg(level).arg(thumb.left())));
        lastLeft = thumb.left();
        if (level == 1)
            QCOMPARE(thumb.left(), groove.left());
        if (level == 12)
            QCOMPARE(thumb.right(), groove.right());
    }
}

void TestWindow::findNoteButton() {
    QCOMPARE(form->FindNoteButton(6), form->tbNote[6]);
    QCOMPARE(form->FindNoteButton(0)->height(), 25);
    QCOMPARE(form->FindNoteButton(7), nullptr);
}

void TestWindow::wholeQuizWithTheLetterButtons() {
    // Letter buttons do nothing outside a quiz.
    QTest::mouseClick(form->tbNote[2], Qt::LeftButton);
    QVERIFY(boxes->informations.isEmpty());
    QTest::mouseClick(form->tbBeginQuiz, Qt::LeftButton);
    QVERIFY(form->Session.state().QuizRunning);
    QVERIFY(form->tbBeginQuiz->isChecked());
    int wrong = 0;
    for (int note = 0; note < NotesPerQuiz; ++note) {
        const int letter = form->Session.noteTable()[form->Session.state().NoteIndex].Letter - 'A';
        // Every fourth note is answered with the letter after the right one.
        const int clicked = note % 4 == 3 ? (letter + 1) % 7 : letter;
        wrong += clicked != letter;
        QTest::mouseClick(form->tbNote[clicked], Qt::LeftButton);
    }
    QVERIFY(!form->Session.state().QuizRunning);
    QCOMPARE(boxes->informations.size(), wrong);
    QCOMPARE(form->pnlScore->text(), QString::number(10 * (NotesPerQuiz - wrong)));
    QVERIFY(form->tbEndQuiz->isChecked());
    QVERIFY(!form->tbBeginQuiz->isChecked());
}

void TestWindow::keysPressTheFocusedCloseButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Space") << int(Qt::Key_Space) << QStringLiteral(" ");
    QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r");
    QTest::newRow("Enter") << int(Qt::Key_Enter) << QStringLiteral("\r");
}

// With the focus on Close, Enter and Space press it: the question during a
// quiz, and closing without one.
void TestWindow::keysPressTheFocusedCloseButton() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QCOMPARE(QApplication::focusWidget(), form->cmdClose);
    form->actBeginClick();
    boxes->answerYes = false;
    QTest::sendKeyEvent(QTest::Click, form->cmdClose, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(boxes->confirmations, QStringList{QStringLiteral("Quiz in progress. Really quit?")});
    QVERIFY(form->isVisible());
    QCOMPARE(form->Session.state().NotesLeft, 19); // the character itself answered nothing
    form->actEndClick();
    QTest::sendKeyEvent(QTest::Click, form->cmdClose, Qt::Key(key), text, Qt::NoModifier);
    QVERIFY(!form->isVisible());
    QCOMPARE(boxes->confirmations.size(), 1);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
