#pragma once

#include "quiz/NoteTable.h"

#include <array>
#include <cstddef>

// The ten commands that the menu and the options toolbar share.
enum class Command : std::size_t {
    NoteButtons,
    PianoKeys,
    Guitar,
    TrebleNotes,
    BassNotes,
    AllNotes,
    SingleOctave,
    FullRange,
    BeginQuiz,
    EndQuiz,
};
inline constexpr std::size_t CommandCount = 10;

struct CommandState {
    bool enabled = true;
    bool checked = false;

    friend bool operator==(const CommandState&, const CommandState&) = default;
};

// What the commands' states follow.
struct CommandInputs {
    TInputType inputType = TInputType::itNoteButtons;
    TStaffChoice staffChoice = TStaffChoice::scTreble;
    bool fullRange = false;
    bool quizRunning = false;
};

using CommandStates = std::array<CommandState, CommandCount>;

// Every command's enabled and checked state for the options and the quiz:
// - the input type in use is checked; during a quiz the player may still
//   switch between the letter buttons and the piano, which share the note
//   table, but not to or from the guitar (which stays enabled itself);
// - the staff choice in use is checked; the choices are enabled outside a
//   quiz and never with the guitar, whose single staff they do not concern;
// - the two keyboard ranges are enabled with the piano only and checked
//   whenever an instrument is shown, the one the full-range option names;
// - Begin Quiz is checked while a quiz runs, End Quiz while none does.
CommandStates CommandStatesFor(const CommandInputs& inputs);

