// The three options (input type, staff choice, keyboard range), the marks
// and enabled states of their commands, and the relayout when the input type
// changes: the letter toolbar and the instrument panel take turns in one
// place, the guitar borrows the lowest rows of the staff area, and the
// controls below and the window's height follow.
#include "window/Main.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

// How many pixels higher the instrument panel stands with the guitar, taken
// from the staff area where the guitar's single staff draws nothing.
constexpr std::array<int, 2> GuitarShift = {0, 40};

int ShiftFor(TInputType type) { return GuitarShift[type == TInputType::itGuitar ? 1 : 0]; }

void MoveDown(QWidget* widget, int delta) { widget->move(widget->x(), widget->y() + delta); }

// The action of each of the ten commands.
QAction* CommandAction(const TFormQuavelet& window, Command command) {
    switch (command) {
    case Command::NoteButtons: return window.actNoteButtons;
    case Command::PianoKeys: return window.actPianoKeys;
    case Command::Guitar: return window.actGuitar;
    case Command::TrebleNotes: return window.actTrebleNotes;
    case Command::BassNotes: return window.actBassNotes;
    case Command::AllNotes: return window.actAllNotes;
    case Command::SingleOctave: return window.actSingleOctave;
    case Command::FullRange: return window.actFullRange;
    case Command::BeginQuiz: return window.actBeginQuiz;
    case Command::EndQuiz: return window.actEndQuiz;
    }
    return nullptr;
}

} // namespace

void TFormQuavelet::SetInputType(TInputType newType) {
    const TInputType oldType = Session.inputType();
    if (newType != oldType) {
        // A press whose release never came (a box opened while the button
        // was held) belongs to the instrument that goes away. It ends here:
        // otherwise the guitar would take a piano key's Step with whatever
        // string and fret its last search left (even none, or a wire) and
        // draw and erase a marker there. The new instrument is drawn whole
        // below, without a marker.
        FTracking = false;
        FSelection = -1;
        pnlInstrument->setHidden(newType == TInputType::itNoteButtons);
        tbarNotes->setHidden(newType != TInputType::itNoteButtons);

        // The letter toolbar's height is that of its buttons.
        const int lettersHeight = FindNoteButton(0)->height();
        const int panelHeight = pnlInstrument->height();
        const int oldHeight = oldType == TInputType::itNoteButtons ? lettersHeight : panelHeight;
        const int newHeight = newType == TInputType::itNoteButtons ? lettersHeight : panelHeight;
        const int oldShift = ShiftFor(oldType) * Zoom();
        const int newShift = ShiftFor(newType) * Zoom();

        MoveDown(pnlInstrument, oldShift - newShift);
        const int delta = (newHeight - newShift) - (oldHeight - oldShift);
        MoveDown(tbarStatus, delta);
        MoveDown(cmdClose, delta);
        // The client area grows or shrinks by delta and the window fits
        // itself around it (also before it is first shown, when its own
        // height means nothing yet); the status bar stays on the client's
        // bottom edge.
        client->setFixedHeight(client->height() + delta);
        setFixedSize(sizeHint());
        sbHints->move(sbHints->x(), client->height() - sbHints->height());

        Session.setInputType(newType);
    }

    if (oldType == TInputType::itGuitar || Session.inputType() == TInputType::itGuitar) {
        // The guitar shows one staff, in the full range, and has its own
        // note table.
        BuildNoteTable();
        pbxStaff->repaintNow();
        if (Session.inputType() == TInputType::itGuitar) {
            FFullRange = true;
            SetStaffChoice(TStaffChoice::scTreble);
        }
    }

    // Refreshes the commands, the piano layout and the instrument.
    SetFullRange(FFullRange);
}

void TFormQuavelet::SetStaffChoice(TStaffChoice value) {
    Session.setStaffChoice(value);
    ApplyCommandStates();
    // The clefs change at once; the piano layout is the callers' concern.
    pbxStaffPaint();
}

void TFormQuavelet::SetFullRange(bool value) {
    FFullRange = value;
    ApplyCommandStates();
    SelectKeyboardLayout();
}

void TFormQuavelet::actInputTypeClick(QAction* sender) {
    if (sender->isChecked())
        return;
    SetInputType(static_cast<TInputType>(sender->data().toInt()));
}

void TFormQuavelet::actStaffClick(QAction* sender) {
    if (sender->isChecked())
        return;
    SetStaffChoice(static_cast<TStaffChoice>(sender->data().toInt()));
    SelectKeyboardLayout();
}

void TFormQuavelet::actKeyboardRangeClick(QAction* sender) {
    // Choosing the checked range again repeats the same settings.
    SetFullRange(sender->data().toInt() == 1);
}

void TFormQuavelet::mnuOptionsClick() {
    // The window may have moved to another screen since the zooms were
    // last measured, and the progress window's tick box may have changed
    // weak-note practice: every state is set afresh.
    m_zoom.measure(*this, Zoom());
    // The entries carry marks of their own, which may differ from their
    // commands' checked states; in each radio group a mark clears the others.
    const MenuStates states = ApplyCommandStates();
    Menu.miFullRange->setChecked(states.fullRangeMark);
    if (states.singleOctaveMark)
        Menu.miSingleOctave->setChecked(*states.singleOctaveMark);
    Menu.miTrebleNotes->setChecked(states.staffMarks[0]);
    Menu.miBassNotes->setChecked(states.staffMarks[1]);
    Menu.miAllNotes->setChecked(states.staffMarks[2]);
}

MenuStates TFormQuavelet::ApplyCommandStates() {
    MenuInputs inputs;
    inputs.commands = {Session.inputType(), Session.staffChoice(), FFullRange, Session.running()};
    inputs.timeLimit = Session.timeLimit();
    inputs.zoom = Zoom();
    inputs.zoomFits = m_zoom.measuredFits();
    inputs.naming = Session.noteNaming();
    inputs.languageCount = Menu.miLanguage.size();
    const QString chosen = MainMenu::knownLanguage(m_settings.Language);
    for (std::size_t i = 0; i < Menu.miLanguage.size(); ++i)
        if (MainMenu::languageOf(Menu.miLanguage[i]) == chosen)
            inputs.chosenLanguage = i;
    inputs.showNoteNames = FShowNoteNames;
    inputs.soundOn = m_settings.SoundOn;
    inputs.practiseWeakNotes = m_settings.PracticeWeakNotes;
    const MenuStates states = MenuStatesFor(inputs);
    auto apply = [](QAction* action, const CommandState& state) {
        action->setEnabled(state.enabled);
        action->setChecked(state.checked);
    };
    for (std::size_t i = 0; i < CommandCount; ++i)
        apply(CommandAction(*this, static_cast<Command>(i)), states.commands[i]);
    if (actSound)
        apply(actSound, states.sound);
    // Weak-note practice is the menu's last entry made.
    if (!Menu.miPractiseWeakNotes)
        return states;
    for (std::size_t i = 0; i < TimeLimitCount; ++i)
        apply(Menu.miTimeLimit[i], states.timeLimits[i]);
    for (std::size_t i = 0; i < MenuZoomCount; ++i)
        apply(Menu.miZoom[i], states.zooms[i]);
    for (std::size_t i = 0; i < states.namings.size(); ++i)
        apply(Menu.miNoteNaming[i], states.namings[i]);
    for (std::size_t i = 0; i < Menu.miLanguage.size(); ++i)
        apply(Menu.miLanguage[i], states.languages[i]);
    apply(Menu.miShowNoteNames, states.showNoteNames);
    apply(Menu.miPractiseWeakNotes, states.practiseWeakNotes);
    return states;
}
