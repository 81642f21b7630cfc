/*
 * Builds the menu's states from CommandStatesFor plus the menu-only choices. While a quiz runs,
 * the time limits, zooms, namings and languages are disabled; the toggles for note names, sound
 * and weak-note practice stay enabled throughout.
 */
#include "quiz/MenuStates.h"

MenuStates MenuStatesFor(const MenuInputs& inputs) {
    MenuStates states;
    states.commands = CommandStatesFor(inputs.commands);
    const bool idle = !inputs.commands.quizRunning;
    for (std::size_t i = 0; i < TimeLimitCount; ++i)
        states.timeLimits[i] = {idle, TimeLimitChoices[i] == inputs.timeLimit};
    for (std::size_t i = 0; i < MenuZoomCount; ++i)
        states.zooms[i] = {idle && inputs.zoomFits[i], static_cast<int>(i) + 1 == inputs.zoom};
    // A quiz keeps the keys it began with.
    for (std::size_t i = 0; i < static_cast<std::size_t>(NoteNamingCount); ++i)
        states.namings[i] = {idle, static_cast<int>(i) == static_cast<int>(inputs.naming)};
    // A chosenLanguage at or beyond languageCount leaves every language unchecked.
    states.languages.resize(inputs.languageCount);
    for (std::size_t i = 0; i < inputs.languageCount; ++i)
        states.languages[i] = {idle, i == inputs.chosenLanguage};
    states.showNoteNames = {true, inputs.showNoteNames};
    states.sound = {true, inputs.soundOn};
    states.practiseWeakNotes = {true, inputs.practiseWeakNotes};

    states.staffMarks = {inputs.commands.staffChoice == TStaffChoice::scTreble,
                         inputs.commands.staffChoice == TStaffChoice::scBass,
                         inputs.commands.staffChoice == TStaffChoice::scAll};
    states.fullRangeMark = inputs.commands.fullRange;
    // The single-octave mark is cleared only when full range is on; otherwise it keeps whatever
    // value MenuStates starts with.
    if (inputs.commands.fullRange)
        states.singleOctaveMark = false;
    return states;
}
