#include "window/Main.h"

#include "About.h"
#include "Header.h"
#include "controls/MessageBoxes.h"
#include "controls/WidgetZoom.h"
#include "help/HelpEngine.h"
#include "shell/ApplicationTitle.h"
#include "midi/MidiKeyboard.h"
#include "sound/MicrophoneService.h"
#include "sound/SoundService.h"
#include "window/Devices.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>

#include <exception>
#include <functional>

namespace {

// A checkable QAction toggles itself when triggered; the commands' states
// are the program's to set, so the toggle is undone before the handler reads
// the state as it was before the click.
void ConnectCommand(TFormQuavelet* window, QAction* command, std::function<void(QAction*)> handler) {
    QObject::connect(command, &QAction::triggered, window, [command, handler = std::move(handler)](bool checked) {
        command->setChecked(!checked);
        handler(command);
    });
}

// The topic F1 opens for a control of the window: its own number or the
// nearest enclosing one's, the window's ending the chain.
int HelpTopicFor(const QObject* control, const QWidget* window) {
    for (const QObject* object = control; object; object = object->parent()) {
        if (const int topic = HelpTopicOf(object))
            return topic;
        if (object == window)
            break;
    }
    return HelpTopicOf(window);
}

// Whether an object is the window or lies under it, its menus included.
bool OwnedBy(const QObject* object, const QWidget* window) {
    for (; object; object = object->parent())
        if (object == window)
            return true;
    return false;
}

// Whether an object is a control shown in the window itself.
bool InWindow(const QObject* object, const QWidget* window) {
    return object && object->isWidgetType() && static_cast<const QWidget*>(object)->window() == window;
}

// Typed characters reach FormKeyPress before the focused control; F1 opens
// the help on the focused control.
bool PreviewKeyPress(TFormQuavelet& window, HelpEngine& help, QObject* receiver, QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        QObject* focus = QApplication::focusWidget();
        help.call(HelpCommand::Context, HelpTopicFor(focus ? focus : receiver, &window));
        return true;
    }
    if (qobject_cast<QMenuBar*>(receiver))
        return false; // the menu bar takes its own keys
    // Alt, Ctrl or Meta with a key is a command (Alt+G opens the Game menu),
    // never a typed answer or level change: only plain characters, with
    // Shift or from the keypad at most, are typed.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    QChar key = text.front();
    window.FormKeyPress(key);
    // The character is consumed; keys whose action comes from the key itself
    // rather than its character (Space and Enter press the focused button,
    // Tab moves the focus) still reach the control.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return true;
    }
}

// The hint of a control or of its nearest enclosing control that has one;
// none for no control. The summary of a quiz stays while the pointer rests
// where it was shown, over the control it was shown over.
void ShowHintOf(TFormQuavelet& window, const QObject* control) {
    const auto& hold = window.FSummaryHold;
    if (hold && hold->pointer == QCursor::pos() && hold->under && control && control->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(control);
        if (widget == hold->under || widget->isAncestorOf(hold->under))
            return;
    }
    QString hint;
    for (const QObject* object = control; object && object != &window && hint.isEmpty(); object = object->parent())
        hint = HintOf(object);
    window.ShowHint(hint);
}

} // namespace

void TFormQuavelet::ConnectHandlers() {
    ConnectCommand(this, actBeginQuiz, [this](QAction*) { actBeginClick(); });
    ConnectCommand(this, actEndQuiz, [this](QAction*) { actEndClick(); });
    for (QAction* command : {actNoteButtons, actPianoKeys, actGuitar})
        ConnectCommand(this, command, [this](QAction* sender) { actInputTypeClick(sender); });
    for (QAction* command : {actTrebleNotes, actBassNotes, actAllNotes})
        ConnectCommand(this, command, [this](QAction* sender) { actStaffClick(sender); });
    for (QAction* command : {actSingleOctave, actFullRange})
        ConnectCommand(this, command, [this](QAction* sender) { actKeyboardRangeClick(sender); });
    ConnectCommand(this, actSound, [this](QAction*) { actSoundClick(); });
    connect(actProgress, &QAction::triggered, this, [this] { actProgressClick(); });
    for (QToolButton* button : tbNote)
        connect(button, &QToolButton::clicked, this, [this, button] { tbNoteClick(button); });
    connect(sbLevel, &QScrollBar::valueChanged, this, [this] { sbLevelChange(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdCloseClick(); });
    tmrCount->setOnTick([this] { tmrCountTimer(); });
    pbxStaff->setPaintHandler([this] { pbxStaffPaint(); });
    pbxInstrument->setPaintHandler([this] { pbxInstrumentPaint(); });
    pbxInstrument->setMouseDownHandler([this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        pbxInstrumentMouseDown(button, shift, x, y);
    });
    pbxInstrument->setMouseMoveHandler([this](Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y) {
        pbxInstrumentMouseMove(shift, x, y);
    });
    pbxInstrument->setMouseUpHandler([this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        pbxInstrumentMouseUp(button, shift, x, y);
    });
    pbxInstrument->setPressLostHandler([this] { pbxInstrumentPressLost(); });
    pbxInstrument->setOverlayHandler([this](QPainter& painter, int zoom) { pbxInstrumentOverlay(painter, zoom); });

    // The devices answer to this window and tell it their news. The MIDI
    // keyboard's keys are marked on the drawn piano while held.
    Devices::User user;
    user.midi = [this](MidiKeyboard& midi) {
        midi.start(*this, nullptr);
        connect(&midi, &MidiKeyboard::notePressed, this, &TFormQuavelet::MidiNotePressed);
        connect(&midi, &MidiKeyboard::noteReleased, this, [this](int note) {
            if (FHeldPitches.erase(note) > 0)
                ShowHeldKeys();
        });
        connect(&midi, &MidiKeyboard::status, this, &TFormQuavelet::ShowHint);
        // Keys held on an input that went away are never let go: their marks
        // go with it.
        connect(&midi, &MidiKeyboard::connectionChanged, this, [this, &midi] {
            if (!midi.connected() && !FHeldPitches.empty()) {
                FHeldPitches.clear();
                ShowHeldKeys();
            }
        });
    };
    // Lines queued, as the record's notices are: a line told while a menu
    // closes would be replaced at once by the hint it leaves behind.
    user.microphone = [this](MicrophoneService& microphone) {
        microphone.setReference(m_settings.MicrophoneTuning);
        microphone.setSensitivity(m_settings.MicrophoneSensitivity);
        microphone.start(*this, nullptr);
        connect(&microphone, &MicrophoneService::status, this, &TFormQuavelet::ShowHint, Qt::QueuedConnection);
    };
    user.sound = [this](SoundService& sound) {
        connect(&sound, &SoundService::status, this, &TFormQuavelet::ShowHint, Qt::QueuedConnection);
    };
    m_devices.serve(std::move(user));
}

void TFormQuavelet::FormCreate() {
    try {
        SetLevel(1);
        BuildNoteTable();
        DrawStaff();
        pnlInstrument->move(pnlInstrument->x(), tbarNotes->y());
        pnlInstrument->hide();
        // The type does not change, so there is no relayout: this sets the
        // input-type marks and the range commands' enabled states.
        Session.setInputType(TInputType::itNoteButtons);
        SetInputType(TInputType::itNoteButtons);
        SetStaffChoice(TStaffChoice::scTreble);
        SelectKeyboardLayout();
        SetFullRange(false);
        EndQuiz();
        DevicesAfterFirstPaint();
    } catch (const std::exception& error) {
        m_boxes.plain(this, tr("%1 encountered a problem on start-up: %2")
                                .arg(ApplicationTitle, QString::fromLocal8Bit(error.what())));
        m_startup.StartupFailed = true;
    }
}

void TFormQuavelet::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownBefore || event->spontaneous())
        return;
    m_shownBefore = true;
    // The About dialog opens over the window once it is on screen, outside
    // the show event itself.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TFormQuavelet::FormShow() {
    if (m_settings.ShowSplash && DlgAbout) {
        WidgetZoom::zoomWindow(DlgAbout, *DlgAbout, Zoom());
        DlgAbout->exec();
    }
}

void TFormQuavelet::CreateAboutDialog() {
    if (!DlgAbout)
        DlgAbout = new TDlgAbout(this, m_boxes, m_settings);
}

void TFormQuavelet::cmdCloseClick() { close(); }

void TFormQuavelet::miAboutClick() {
    if (DlgAbout) {
        WidgetZoom::zoomWindow(DlgAbout, *DlgAbout, Zoom());
        DlgAbout->exec();
    }
}

void TFormQuavelet::miHelpClick(QAction* sender) {
    HelpEngine& help = m_help;
    switch (TagOf(sender)) {
    case 0: help.call(HelpCommand::Finder, 0); break;
    case 1: help.call(HelpCommand::Context, int(HelpTopic::Keyboard)); break;
    case 2: help.call(HelpCommand::HelpOnHelp, 0); break;
    default: help.call(HelpCommand::Context, 0); break;
    }
}

void TFormQuavelet::AppMessage() {
    // A modal dialog or box holds the input: bring it forward instead, since
    // the window cannot take the focus while it is open.
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = this;
    if (target == this && isMinimized())
        showNormal();
    if (!target->isActiveWindow()) {
        target->raise();
        target->activateWindow();
    }
}

void TFormQuavelet::ShowHintAtPointer() {
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    ShowHintOf(*this, InWindow(under, this) ? under : nullptr);
}

void TFormQuavelet::ShowHint(const QString& hint) {
    FSummaryHold.reset();
    if (hint.isEmpty())
        sbHints->clearMessage();
    else
        sbHints->showMessage(hint);
}

void TFormQuavelet::closeEvent(QCloseEvent* event) {
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

bool TFormQuavelet::event(QEvent* event) {
    // A highlighted menu entry sends its hint up to the window.
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TFormQuavelet::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        // A control made later (a message box over the window) is watched
        // from the start like the others.
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            WatchControls(child, this);
        break;
    case QEvent::ToolTip:
        // Hints go to the status bar only; no control shows pop-up tips.
        return OwnedBy(watched, this);
    case QEvent::StatusTip:
        // A tool button would announce its command's hint; the window shows
        // the hint of the control under the pointer instead. Menus keep
        // theirs.
        if (watched != this && InWindow(watched, this) && !qobject_cast<QMenuBar*>(watched))
            return true;
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && OwnedBy(menu, this)) {
            if (key->key() != Qt::Key_F1)
                break;
            // F1 on a highlighted entry: its topic, else its menu's.
            int topic = menu->activeAction() ? HelpTopicOf(menu->activeAction()) : 0;
            if (topic == 0)
                topic = HelpTopicFor(menu->menuAction(), this);
            m_help.call(HelpCommand::Context, topic);
            return true;
        }
        if (InWindow(watched, this))
            return PreviewKeyPress(*this, m_help, watched, key);
        break;
    }
    case QEvent::Enter:
        if (InWindow(watched, this))
            ShowHintOf(*this, watched);
        break;
    case QEvent::Leave:
        // Qt sends Leave, innermost first, to every control the pointer
        // left, and moving from a child back onto its parent brings the
        // parent no Enter. So each Leave shows the enclosing control's hint
        // (an Enter that follows puts the new control's), and the window's
        // own Leave, the pointer gone outside, empties the bar.
        if (InWindow(watched, this))
            ShowHintOf(*this, watched == this ? nullptr : static_cast<QWidget*>(watched)->parentWidget());
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
