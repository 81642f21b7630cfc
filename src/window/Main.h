#pragma once

#include "canvas/ImageList.h"
#include "canvas/PaintBox.h"
#include "controls/CountdownTimer.h"
#include "controls/WidgetZoom.h"
#include "instruments/GuitarFingerboard.h"
#include "instruments/NameLabels.h"
#include "quiz/AnswerSource.h"
#include "quiz/CommandStates.h"
#include "quiz/MenuStates.h"
#include "quiz/NoteNaming.h"
#include "quiz/NoteTable.h"
#include "quiz/QuizSession.h"
#include "quiz/WeakNotes.h"
#include "settings/ProgramSettings.h"
#include "shell/Services.h"
#include "window/MainMenu.h"
#include "window/TranslatedTexts.h"
#include "window/WindowZoom.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QAction;
class QActionGroup;
class QCloseEvent;
class QKeyEvent;
class QShowEvent;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QToolButton;
class QWidget;
class Devices;
class HelpEngine;
class MessageBoxes;
class MicrophoneService;
class MidiKeyboard;
class ModuleLoader;
class ProgressService;
class QuizRecorder;
class SoundService;
class TDlgAbout;
struct StartupState;

// The main window. The handlers named after a control and an event are
// public so that the start-up sequence and the tests can call them the way
// Qt's events do. The rules live in the quiz session and the drawing
// functions; each method asks them, then shows the answer.
class TFormQuavelet : public QMainWindow, public AnswerSink, public ZoomedWindow {
    Q_OBJECT
public:
    explicit TFormQuavelet(const Services& services, QWidget* parent = nullptr);
    ~TFormQuavelet() override;

    // --- Window and commands -------------------------------------------
    void FormCreate();
    void FormShow();
    void cmdCloseClick();
    void miHelpClick(QAction* sender);
    void miAboutClick();
    // Makes the window's About dialog, its child: shown at start-up when
    // ShowSplash is on, and from the Help menu. A window without one (a
    // test's) shows none.
    void CreateAboutDialog();
    // Brings the window forward when a second copy of the program asks this
    // one to come forward.
    void AppMessage();
    void ShowHint(const QString& hint);
    // The hint of the control under the pointer, none outside the window.
    void ShowHintAtPointer();

    // --- Note table ------------------------------------------------------
    void BuildNoteTable();

    // --- Quiz engine -----------------------------------------------------
    void BeginQuiz();
    void NextNote();
    void ChooseNote();
    // The one way an answer reaches the quiz: judged, shown, recorded.
    void CheckAnswer(int answerCode);
    // Every answer source (letter buttons, typed letters, the pointer on the
    // instruments, and any other source started with this window as its
    // sink) hands its answer here; it is checked while a quiz runs and
    // dropped otherwise.
    void giveAnswer(const Answer& answer) override;
    // How the window stands for a note a MIDI keyboard or a microphone
    // played now: whether a quiz runs and waits for an answer, whether a
    // modal window holds the input, and the input and range in use.
    AnswerState answerState() const override;
    void EndQuiz();
    void actBeginClick();
    void actEndClick();
    // The recorder, made on first use: the first quiz or the progress window.
    QuizRecorder& EnsureRecorder();
    // Sets the session's choice of notes for the quiz beginning: weighted
    // towards weak notes when practice is on, else even.
    void ChooseWeakNotes();
    // Opens the progress window, loading it on first use.
    void actProgressClick();
    // The progress window's service once the window was first opened.
    ProgressService* Progress() const;
    // Options -> Sound: turns the sound on or off and remembers the choice.
    void actSoundClick();
    // Plays the note of an answer's verdict when sound is on.
    void SoundNote(const TNoteEntry& note);
    void tmrCountTimer();
    // Returns false when the window must stay open.
    bool FormClose();

    // --- Letter entry and level -----------------------------------------
    void tbNoteClick(QToolButton* sender);
    // Key is in-out: set to the null character to consume it.
    void FormKeyPress(QChar& key);
    void SetLevel(int value);
    void sbLevelChange();
    QToolButton* FindNoteButton(int n) const;

    // --- Staff renderer --------------------------------------------------
    void pbxStaffPaint();
    void DrawStaff();
    void DrawStaffLines(int left, int width);
    void DrawNote();
    void EraseNote();
    int NoteLeft() const;

    // --- Instruments -----------------------------------------------------
    void SelectKeyboardLayout();
    int KeyLeft(int n) const;
    void pbxInstrumentPaint();
    // The notes' names over the piano or the guitar while they are shown.
    void pbxInstrumentOverlay(QPainter& painter, int zoom);
    int PianoHitTest(int x, int y) const;
    void ShowSelection(bool show);
    void DrawFretColumn(int column, bool withMarker);
    GuitarHit GuitarHitTest(int x, int y) const;
    void pbxInstrumentMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void pbxInstrumentMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void pbxInstrumentMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Ends a press whose release will never arrive: the marker is erased and
    // nothing is answered.
    void pbxInstrumentPressLost();

    // --- Input type and options -----------------------------------------
    void SetInputType(TInputType newType);
    void SetStaffChoice(TStaffChoice value);
    void SetFullRange(bool value);
    void actInputTypeClick(QAction* sender);
    void actStaffClick(QAction* sender);
    void actKeyboardRangeClick(QAction* sender);
    void mnuOptionsClick();
    // Sets every command's and menu entry's enabled and checked state from
    // the options, the preferences and the quiz, in one step, and returns
    // them.
    MenuStates ApplyCommandStates();

    // --- Time per note and zoom ------------------------------------------
    // The seconds each note of the next quiz may take (NoTimeLimit for
    // none): marked in the menu and remembered when asked. Ignored during a
    // quiz.
    void SetTimeLimit(int seconds, bool remember = true);
    // Makes the window and its dialogs zoom times as large (1 to MaxZoom) and
    // remembers it when asked. Refused (false) during a quiz; the state of
    // the window is kept.
    bool SetZoom(int zoom, bool remember = true);
    // Whether the window at this zoom, with its tallest input type, fits the
    // screen it is on.
    bool ZoomFits(int zoom) const;
    int Zoom() const { return windowZoom(); }
    static constexpr int MaxZoom = WindowZoom::MaxZoom;

    // --- Language, note naming and names on the instruments -----------------
    // Names the notes this way on the buttons, in verdicts and wherever a
    // note is named, and types them with its keys; remembered when asked.
    // Ignored during a quiz, whose keys stay those it began with.
    void SetNoteNaming(NoteNaming naming, bool remember = true);
    // Writes the notes' names on the piano keys and the guitar's positions,
    // and marks middle C on the single octave; remembered when asked.
    void SetShowNoteNames(bool on, bool remember = true);
    bool ShowNoteNames() const { return FShowNoteNames; }
    // Shows the program's texts in this language ("de"), or in the
    // desktop's when empty, at once, and remembers it. Ignored during a quiz.
    void SetLanguage(const QString& language);

    // --- MIDI keyboard -------------------------------------------------------
    // Opens the MIDI keyboard dialog, opening MIDI input on first use.
    void miMidiKeyboardClick();
    // A key pressed on the MIDI keyboard: marked on the drawn piano while it
    // is held. Whether it answers the keyboard judges.
    void MidiNotePressed(int note);
    // Marks the keys held on the MIDI keyboard on the drawn piano and erases
    // the marks of keys let go.
    void ShowHeldKeys();

    // --- Microphone ---------------------------------------------------------
    // Opens the microphone dialog, loading the audio module on first use.
    void miMicrophoneClick();

    // --- State -------------------------------------------------------------
    // The quiz with its note table, input type, staff choice and level.
    QuizSession Session;
    // The About dialog, once CreateAboutDialog made it; the window owns it.
    TDlgAbout* DlgAbout = nullptr;
    // The record of quizzes, made when the first quiz begins; a test may put
    // in its own before that. It records what the session's results say.
    std::unique_ptr<QuizRecorder> Recorder;

    // The instrument's option fields.
    std::uint8_t FLayout = 0;
    bool FFullRange = false;
    bool FTracking = false;
    // Selection on the instrument.
    int FSelString = 0;
    int FSelFret = 0;
    int FSelection = 0;
    // The MIDI note numbers of the keys held on the MIDI keyboard, and the
    // Steps of the drawn piano's keys marked for them.
    std::set<int> FHeldPitches;
    std::vector<int> FHeldKeys;
    // Weights of weak-note practice for the quiz running, when it is on and
    // the record could be read; without them notes are drawn evenly.
    std::optional<NoteWeights> FWeakNotes;
    // A quiz ended before the progress window was first opened.
    bool FLastQuizUnseen = false;
    // Where the pointer stood when a quiz's summary was shown, and the
    // control under it: the Enter a closing verdict box sends that control
    // and its parents leaves the summary in place; another control's hint,
    // or the pointer moved, replaces it.
    struct SummaryHold {
        QPoint pointer;
        QPointer<QWidget> under;
    };
    std::optional<SummaryHold> FSummaryHold;

    // --- Controls ---------------------------------------------------------
    QWidget* client = nullptr; // the client area below the menu bar
    PaintBox* pbxStaff = nullptr;
    QPushButton* cmdClose = nullptr;
    QWidget* tbarNotes = nullptr;
    std::array<QToolButton*, 7> tbNote{};
    QFrame* pnlCount = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* pnlInstrument = nullptr;
    PaintBox* pbxInstrument = nullptr;
    QWidget* tbarOptions = nullptr;
    QToolButton* tbNoteButtons = nullptr;
    QToolButton* tbPianoKeys = nullptr;
    QToolButton* tbGuitar = nullptr;
    QToolButton* tbTrebleNotes = nullptr;
    QToolButton* tbBassNotes = nullptr;
    QToolButton* tbAllNotes = nullptr;
    QToolButton* tbSingleOctave = nullptr;
    QToolButton* tbFullRange = nullptr;
    QToolButton* tbBeginQuiz = nullptr;
    QToolButton* tbEndQuiz = nullptr;
    QWidget* tbarStatus = nullptr;
    QFrame* pnlLevel = nullptr;
    QLabel* lblLevel = nullptr;
    QScrollBar* sbLevel = nullptr;
    QFrame* pnlScoreboard = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* pnlScore = nullptr;
    QLabel* pnlMaxScore = nullptr;
    QStatusBar* sbHints = nullptr;

    // The ten commands shared by the menu and the options toolbar.
    QAction* actNoteButtons = nullptr;
    QAction* actPianoKeys = nullptr;
    QAction* actTrebleNotes = nullptr;
    QAction* actBassNotes = nullptr;
    QAction* actAllNotes = nullptr;
    QAction* actSingleOctave = nullptr;
    QAction* actFullRange = nullptr;
    QAction* actBeginQuiz = nullptr;
    QAction* actEndQuiz = nullptr;
    QAction* actGuitar = nullptr;
    QAction* actProgress = nullptr;
    QAction* actSound = nullptr;

    // The main menu and its entries.
    MainMenu Menu;
    // The window's keys one zoom larger or smaller.
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;

    CountdownTimer* tmrCount = nullptr;

    // The pictures the window draws with, cut from their strips at zoom 1.
    struct PictureLists {
        ImageList ilClefs;
        ImageList ilNotes;
        ImageList ilLettersEnabled;
        ImageList ilLettersDisabled;
        ImageList ilTBEnabled;
        ImageList ilTBDisabled;
    };
    PictureLists Pictures;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateActions();
    void ConnectHandlers();
    // The preferences kept in the settings: time limit, the zoom as far as
    // the screen allows, the naming (the language's while the player has
    // chosen none) and the names on the instruments.
    void ApplyPreferences();
    // The pictures of the commands, the menu and the letter buttons at the
    // window's zoom.
    void ZoomPictures();
    // The level and "out of" texts within their places on the status
    // toolbar, however long the language makes them.
    void FitStatusLabels();
    // Once the window has painted its first frame, opens the sound when it
    // was left on, and the MIDI input and the microphone remembered.
    void DevicesAfterFirstPaint();

    MessageBoxes& m_boxes;
    HelpEngine& m_help;
    ModuleLoader& m_modules;
    ProgramSettings& m_settings;
    StartupState& m_startup;
    // The progress window's side in the program, made when first opened.
    std::unique_ptr<ProgressService> m_progress;
    // The MIDI keyboard, the microphone and the sound, made when first used.
    Devices& m_devices;
    bool m_awaitingAnswer = false;
    bool m_shownBefore = false;
    WindowZoom m_zoom;
    bool FShowNoteNames = false;
    bool m_statusLabelsFitted = false;
    // The names on the instrument as last fitted, and what they were fitted
    // for.
    struct NameLabelKey {
        TInputType input = TInputType::itNoteButtons;
        std::uint8_t layout = 0;
        NoteNaming naming = NoteNaming::English;
        int zoom = 0;
        int width = 0;
        bool operator==(const NameLabelKey&) const = default;
    };
    NameLabelKey m_nameLabelKey;
    NameLabelSet m_nameLabels;
    // Every text and hint of the window with its English source.
    TranslatedTexts m_texts{staticMetaObject.className()};
};

// --- Module start and end steps of the main window's module ---------------
// The data folder of the program's own installation, ending in "/": the
// folder the build installs the help file into, found from the folder of the
// running executable. It need not exist (a program run from its build tree).
QString OwnInstallationFolder();
// Sets startup.InstallDir from the settings, ending in "/"; throws
// StartupError with the message for the player when the folder cannot be
// found. When the settings name no existing folder but the program's own
// installation (ownFolder, ending in "/") holds the help file, that folder
// is used and recorded as "Directory".
void LocateInstallDir(ProgramSettings& settings, StartupState& startup, const QString& ownFolder);
// The help file of a language ("de") in the installation folder (ending in
// "/"): its own when installed, the English one otherwise.
QString HelpFileFor(const QString& folder, const QString& language);
// The module's start steps: the random source seeded from the clock, the
// settings store opened and read, the installation folder located, and the
// help engine pointed at the help file there. Catches its own errors, shows
// them in a plain message box and records them in StartupFailed.
void MainModuleStart(const Services& services);
// The module's end steps: SaveSettings, then the settings store is freed.
// Runs at every end of the program.
void MainModuleEnd(ProgramSettings& settings);
