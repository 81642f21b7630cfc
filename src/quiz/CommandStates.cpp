/*
 * Derives every shared command's enabled and checked state from the input type, staff choice,
 * range and quiz state alone, with no other state. For example, during a quiz on the guitar, the
 * letter-button and piano commands are disabled, while Guitar stays enabled and checked.
 */
#include "quiz/CommandStates.h"

CommandStates CommandStatesFor(const CommandInputs& inputs) {
    const bool guitar = inputs.inputType == TInputType::itGuitar;
    const bool piano = inputs.inputType == TInputType::itPianoKeys;
    const bool instrumentShown = inputs.inputType != TInputType::itNoteButtons;
    const bool running = inputs.quizRunning;
    // The staff commands are disabled during a quiz and always disabled with the guitar.
    const bool staffChoices = !running && !guitar;

    CommandStates states{};
    auto set = [&states](Command command, bool enabled, bool checked) {
        states[static_cast<std::size_t>(command)] = {enabled, checked};
    };
    set(Command::NoteButtons, !(running && guitar), inputs.inputType == TInputType::itNoteButtons);
    set(Command::PianoKeys, !(running && guitar), piano);
    set(Command::Guitar, !(running && !guitar), guitar);
    set(Command::TrebleNotes, staffChoices, inputs.staffChoice == TStaffChoice::scTreble);
    set(Command::BassNotes, staffChoices, inputs.staffChoice == TStaffChoice::scBass);
    set(Command::AllNotes, staffChoices, inputs.staffChoice == TStaffChoice::scAll);
    set(Command::SingleOctave, piano, instrumentShown && !inputs.fullRange);
    set(Command::FullRange, piano, instrumentShown && inputs.fullRange);
    set(Command::BeginQuiz, true, running);
    set(Command::EndQuiz, true, !running);
    return states;
}
