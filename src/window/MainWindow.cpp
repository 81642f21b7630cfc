#include "window/Main.h"

#include "canvas/SystemColors.h"
#include "controls/FittedText.h"
#include "controls/ScreenCentring.h"
#include "midi/MidiKeyboard.h"
#include "record/QuizRecorder.h"
#include "shell/ApplicationTitle.h"
#include "sound/MicrophoneService.h"
#include "sound/SoundService.h"
#include "staff/Artwork.h"
#include "window/ColourScheme.h"
#include "window/Devices.h"
#include "window/HintBar.h"
#include "window/MenuStyle.h"
#include "window/ProgressService.h"
#include "window/ScrollBarStyle.h"
#include "window/TranslatedTexts.h"
#include "window/WindowParts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

constexpr int ClientWidth = 256;
constexpr int ClientHeight = 323;
constexpr int HintBarHeight = 19;

// The window's font is a narrow bitmap face; where it is missing, a metric
// Arial equivalent one pixel smaller keeps every text inside the bounds laid
// out for it.
QFont WindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QLabel* NewLabel(QWidget* parent, const QRect& bounds, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(bounds);
    return label;
}

// A lowered panel whose caption is the score: white bold text on grey.
QLabel* NewScorePanel(QWidget* parent, const QRect& bounds, const QString& caption) {
    auto* panel = new QLabel(caption, parent);
    panel->setGeometry(bounds);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, QColor(128, 128, 128));
    colours.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(colours);
    QFont font = WindowFont();
    font.setBold(true);
    panel->setFont(font);
    return panel;
}

} // namespace

TFormQuavelet::TFormQuavelet(const Services& services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Session(services.random),
      Pictures{LoadClefs(), LoadNotes(), LoadLettersEnabled(), LoadLettersDisabled(), LoadCommandsEnabled(),
               LoadCommandsDisabled()},
      m_boxes(services.boxes), m_help(services.help),
      m_modules(services.modules), m_settings(services.settings), m_startup(services.startup),
      m_devices(services.devices) {
    setObjectName(QStringLiteral("FormQuavelet"));
    setWindowTitle(ApplicationTitle);
    // The module start gives the application the program's icon, which a
    // window without one of its own shows: sharing it decodes the eight
    // pictures once. A window made without the module start gets its own.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(ProgramIcon());
    setFont(WindowFont());
    SetHelpTopic(this, HelpTopic::Window);
    tmrCount = new CountdownTimer(CountdownIntervalMs, this);
    CreateActions();
    CreateControls();
    Menu.build(*this, m_texts, m_settings);
    ConnectHandlers();
    // Not resizable: the window always takes the size of its client area and
    // menu bar, also when a change of input type makes the client taller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    WatchControls(this, this);
    ::ApplyColourScheme(*this);
    FormCreate();
    ApplyPreferences();
    CentreWhenFirstShown(this);
}

TFormQuavelet::~TFormQuavelet() {
    // The devices outlive the window: from now on they answer nobody.
    m_devices.serve({});
    if (MidiKeyboard* midi = m_devices.madeMidi())
        midi->stop();
    if (MicrophoneService* microphone = m_devices.madeMicrophone())
        microphone->stop();
}

void TFormQuavelet::CreateActions() {
    struct Design {
        QAction** action;
        int tag;
        const char* caption;
        const char* hint;
        int image;
        HelpTopic help;
    };
    const Design designs[] = {
        {&actNoteButtons, 0, QT_TR_NOOP("Use &Note Buttons"),
         QT_TR_NOOP("Use the Note Button control"), 0, HelpTopic::NoteButtons},
        {&actPianoKeys, 1, QT_TR_NOOP("Use &Piano Keys"), QT_TR_NOOP("Use the Piano control"), 1, HelpTopic::Piano},
        {&actTrebleNotes, 0, QT_TR_NOOP("&Treble Notes"),
         QT_TR_NOOP("Use notes in the treble staff only."), 3, HelpTopic::StaffAndRange},
        {&actBassNotes, 1, QT_TR_NOOP("&Bass Notes"),
         QT_TR_NOOP("Use notes in the bass staff only."), 4, HelpTopic::StaffAndRange},
        {&actAllNotes, 2, QT_TR_NOOP("&All Notes"),
         QT_TR_NOOP("Use notes from both staves."), 5, HelpTopic::StaffAndRange},
        {&actSingleOctave, 0, QT_TR_NOOP("&Single Octave Only"),
         QT_TR_NOOP("(Piano) Show one octave only"), 6, HelpTopic::StaffAndRange},
        {&actFullRange, 1, QT_TR_NOOP("&Full Keyboard Range"),
         QT_TR_NOOP("(Piano) Show the full range of notes"), 7, HelpTopic::StaffAndRange},
        {&actBeginQuiz, 0, QT_TR_NOOP("&Begin Quiz"), QT_TR_NOOP("Begin a quiz"), 8, HelpTopic::Quiz},
        {&actEndQuiz, 1, QT_TR_NOOP("&End Quiz"), QT_TR_NOOP("End the current quiz now"), 9, HelpTopic::Quiz},
        {&actGuitar, 2, QT_TR_NOOP("Use Guitar Frets"), QT_TR_NOOP("Use the Guitar control"), 2, HelpTopic::Guitar},
        {&actProgress, 0, QT_TR_NOOP("&Progress..."),
         QT_TR_NOOP("See your scores over time and the notes you miss"), -1, HelpTopic::Progress},
        {&actSound, 0, QT_TR_NOOP("&Sound"), QT_TR_NOOP("Play each note after you answer it"), -1, HelpTopic::Sound},
    };
    for (const Design& design : designs) {
        // The object name stays the English caption's in every language.
        auto* action = new QAction(this);
        m_texts.text(action, design.caption);
        action->setObjectName(QString::fromLatin1(design.caption).remove(QLatin1Char('&')));
        action->setToolTip(QString());
        action->setIcon(Pictures.ilTBEnabled.icon(design.image, &Pictures.ilTBDisabled));
        action->setProperty(ImageIndexProperty, design.image);
        action->setCheckable(true);
        SetTag(action, design.tag);
        m_texts.hint(action, design.hint);
        SetHelpTopic(action, design.help);
        *design.action = action;
    }
    // Opening a window is not an option that stays on.
    actProgress->setCheckable(false);
}

void TFormQuavelet::CreateControls() {
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    pbxStaff = new PaintBox(client);
    pbxStaff->setObjectName(QStringLiteral("pbxStaff"));
    pbxStaff->setGeometry(8, 37, 201, 153);
    m_texts.hint(pbxStaff, QT_TR_NOOP("The notes in the quiz are displayed in this area"));

    cmdClose = new QPushButton(client);
    m_texts.text(cmdClose, QT_TR_NOOP("Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(200, 273, 51, 25);
    m_texts.hint(cmdClose, QT_TR_NOOP("Exit Quavelet"));
    // Enter presses the focused button as Space does; Qt's push buttons take
    // Enter only when they are auto-default, which outside a dialog they are
    // not unless told.
    cmdClose->setAutoDefault(true);

    // The letter toolbar: seven raised buttons with a gap between each two.
    tbarNotes = new QWidget(client);
    tbarNotes->setObjectName(QStringLiteral("tbarNotes"));
    tbarNotes->setGeometry(11, 199, 235, 27);
    m_texts.hint(tbarNotes, QT_TR_NOOP("Use these buttons or the keyboard to select notes"));
    for (int n = 0; n < 7; ++n) {
        auto* button = new QToolButton(tbarNotes);
        button->setObjectName(QStringLiteral("tbNote%1").arg(n));
        button->setGeometry(35 * n, 2, 25, 25);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        SetTag(button, n);
        tbNote[n] = button;
        if (n < 6) {
            auto* separator = new ToolBarSeparator(tbarNotes, false);
            separator->setObjectName(QStringLiteral("tb_%1").arg(n, 2, 10, QLatin1Char('0')));
            separator->setGeometry(35 * n + 25, 2, 10, 25);
        }
    }

    pnlCount = NewPanel(client, QRect(216, 59, 34, 65));
    pnlCount->setObjectName(QStringLiteral("pnlCount"));
    m_texts.hint(pnlCount, QT_TR_NOOP("Seconds remaining to identify the current note"));
    SetHelpTopic(pnlCount, HelpTopic::Countdown);
    Image1 = new QLabel(pnlCount);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(9, 5, 16, 16);
    Image1->setPixmap(StopwatchPicture().copy(0, 0, 16, 16));
    lblCount = NewLabel(pnlCount, QRect(10, 39, 15, 13), QStringLiteral("12"));
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setAlignment(Qt::AlignCenter);
    QFont bold = WindowFont();
    bold.setBold(true);
    lblCount->setFont(bold);

    pnlInstrument = NewPanel(client, QRect(12, 101, 234, 89));
    pnlInstrument->setObjectName(QStringLiteral("pnlInstrument"));
    pnlInstrument->setAutoFillBackground(true);
    QPalette instrumentColours = pnlInstrument->palette();
    instrumentColours.setColor(QPalette::Window, QColor(64, 0, 0));
    pnlInstrument->setPalette(instrumentColours);
    pbxInstrument = new PaintBox(pnlInstrument);
    pbxInstrument->setObjectName(QStringLiteral("pbxInstrument"));
    pbxInstrument->setGeometry(1, 1, 232, 87);
    m_texts.hint(pbxInstrument, QT_TR_NOOP("Use these controls or the keyboard to select notes"));

    // The options toolbar: flat check buttons in four groups.
    tbarOptions = new ToolBarFrame(client);
    tbarOptions->setObjectName(QStringLiteral("tbarOptions"));
    tbarOptions->setGeometry(0, 0, ClientWidth, 24);
    SetHelpTopic(tbarOptions, HelpTopic::OptionsToolbar);
    struct OptionButton {
        QToolButton** button;
        const char* name;
        int left;
        QAction* action;
        const char* ownHint;
    };
    const OptionButton buttons[] = {
        {&tbNoteButtons, "tbNoteButtons", 1, actNoteButtons, nullptr},
        {&tbPianoKeys, "tbPianoKeys", 24, actPianoKeys, nullptr},
        {&tbGuitar, "tbGuitar", 47, actGuitar, nullptr},
        {&tbTrebleNotes, "tbTrebleNotes", 78, actTrebleNotes, QT_TR_NOOP("Use notes in the treble staff only")},
        {&tbBassNotes, "tbBassNotes", 101, actBassNotes, QT_TR_NOOP("Use notes in the bass staff only")},
        {&tbAllNotes, "tbAllNotes", 124, actAllNotes, QT_TR_NOOP("Use notes from both staves")},
        {&tbSingleOctave, "tbSingleOctave", 155, actSingleOctave, nullptr},
        {&tbFullRange, "tbFullRange", 178, actFullRange, nullptr},
        {&tbBeginQuiz, "tbBeginQuiz", 209, actBeginQuiz, nullptr},
        {&tbEndQuiz, "tbEndQuiz", 232, actEndQuiz, nullptr},
    };
    for (const OptionButton& design : buttons) {
        auto* button = new QToolButton(tbarOptions);
        button->setObjectName(QString::fromLatin1(design.name));
        button->setDefaultAction(design.action);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(design.left, 1, 23, 22);
        if (design.ownHint)
            m_texts.hint(button, design.ownHint);
        else
            m_texts.copy(button, design.action);
        *design.button = button;
    }
    for (const auto& [name, left] : {std::pair{"tb_06", 70}, std::pair{"tb_07", 147}, std::pair{"tb_08", 201}}) {
        auto* separator = new ToolBarSeparator(tbarOptions, true);
        separator->setObjectName(QString::fromLatin1(name));
        separator->setGeometry(left, 1, 8, 22);
    }

    // The status toolbar: the level and the score board side by side.
    tbarStatus = new ToolBarFrame(client);
    tbarStatus->setObjectName(QStringLiteral("tbarStatus"));
    tbarStatus->setGeometry(0, 232, 257, 34);
    pnlLevel = NewPanel(tbarStatus, QRect(0, 2, 126, 28));
    pnlLevel->setObjectName(QStringLiteral("pnlLevel"));
    m_texts.hint(pnlLevel, QT_TR_NOOP("Choose a level, then start the quiz"));
    SetHelpTopic(pnlLevel, HelpTopic::Level);
    lblLevel = NewLabel(pnlLevel, QRect(76, 7, 41, 13), QString());
    m_texts.text(lblLevel, QT_TR_NOOP("Level %1"), QString::number(MaxLevel));
    lblLevel->setObjectName(QStringLiteral("lblLevel"));
    sbLevel = new HorizontalScrollBar(pnlLevel);
    sbLevel->setObjectName(QStringLiteral("sbLevel"));
    sbLevel->setGeometry(8, 7, 60, 13);
    sbLevel->setRange(MinLevel, MaxLevel);
    // A click in the trough and Page Up / Page Down move one level, like the
    // arrows; the thumb's size comes from the bar's style, not the page.
    sbLevel->setPageStep(1);
    sbLevel->setSingleStep(1);
    auto* levelStyle = new ScrollBarStyle;
    levelStyle->setParent(sbLevel);
    sbLevel->setStyle(levelStyle);
    sbLevel->setValue(1);
    sbLevel->setFocusPolicy(Qt::StrongFocus);
    SetHelpTopic(sbLevel, HelpTopic::Level);
    auto* statusSeparator = new ToolBarSeparator(tbarStatus, false);
    statusSeparator->setObjectName(QStringLiteral("ToolButton1"));
    statusSeparator->setGeometry(126, 2, 4, 28);
    pnlScoreboard = NewPanel(tbarStatus, QRect(130, 2, 126, 28));
    pnlScoreboard->setObjectName(QStringLiteral("pnlScoreboard"));
    m_texts.hint(pnlScoreboard, QT_TR_NOOP("Your score is shown here during and after a quiz"));
    SetHelpTopic(pnlScoreboard, HelpTopic::Scoreboard);
    Label1 = NewLabel(pnlScoreboard, QRect(48, 7, 27, 13), QString());
    m_texts.text(Label1, QT_TR_NOOP("out of"));
    FitStatusLabels();
    Label1->setObjectName(QStringLiteral("Label1"));
    pnlScore = NewScorePanel(pnlScoreboard, QRect(12, 4, 28, 20), QStringLiteral("0"));
    pnlScore->setObjectName(QStringLiteral("pnlScore"));
    SetHelpTopic(pnlScore, HelpTopic::Scoreboard);
    pnlMaxScore = NewScorePanel(pnlScoreboard, QRect(85, 4, 28, 20), QStringLiteral("200"));
    pnlMaxScore->setObjectName(QStringLiteral("pnlMaxScore"));
    SetHelpTopic(pnlMaxScore, HelpTopic::Scoreboard);

    sbHints = new HintBar(client);
    sbHints->setObjectName(QStringLiteral("sbHints"));
    sbHints->setGeometry(0, ClientHeight - HintBarHeight, ClientWidth, HintBarHeight);
    m_texts.hint(sbHints, QT_TR_NOOP("Describes the control under the mouse pointer"));

    // Tab order among the windowed controls: Close first, so it has the focus
    // after start-up.
    cmdClose->setFocus();
    setTabOrder(cmdClose, sbLevel);
}

void TFormQuavelet::FitStatusLabels() {
    // The English texts are made for their places and are not measured:
    // measuring would shape text at start-up before any of it is painted.
    // Once a translation was fitted, every text is, English too, so that a
    // shrunk font grows back.
    if (Label1->text() == QLatin1String("out of") && !m_statusLabelsFitted)
        return;
    m_statusLabelsFitted = true;
    // The level may reach to the panel's bevel, "out of" to the highest
    // score's panel, before their fonts shrink.
    constexpr int LevelSpare = 6;
    constexpr int OutOfSpare = 7;
    FitTextToRoom(lblLevel, LevelSpare);
    FitTextToRoom(Label1, OutOfSpare);
}

