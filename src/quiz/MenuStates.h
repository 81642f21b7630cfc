#pragma once

#include "quiz/CommandStates.h"
#include "quiz/NoteNaming.h"
#include "quiz/QuizRules.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

inline constexpr int MenuZoomCount = 4;
inline constexpr std::size_t TimeLimitCount = std::size(TimeLimitChoices);

// What every menu entry's state follows: the quiz and its options, and the
// preferences the menus show.
struct MenuInputs {
    CommandInputs commands;
    // The seconds a note of the next quiz may take, one of TimeLimitChoices.
    int timeLimit = SecondsPerNote;
    // The window's zoom, and which zooms fit its screen (1x first).
    int zoom = 1;
    std::array<bool, MenuZoomCount> zoomFits = {true, false, false, false};
    NoteNaming naming = NoteNaming::English;
    // The language entries (the desktop's first) and the one chosen.
    std::size_t languageCount = 0;
    std::size_t chosenLanguage = 0;
    bool showNoteNames = false;
    bool soundOn = false;
    bool practiseWeakNotes = false;
};

// Every menu entry's enabled and checked state, decided in one place:
// - the ten commands, as CommandStatesFor decides them;
// - time, zoom, note naming and language are fixed while a quiz runs; a zoom
//   is offered only where the window fits its screen; the one in use is
//   marked in each group;
// - Sound, Show Note Names and Practise Weak Notes are marked when on and
//   can be changed at any time.
// The staff and keyboard-range entries of the Options menu carry marks of
// their own, set when the menu opens: the staff choice's, and the full
// range's; clearing the full range's mark leaves the single octave's as it
// was (nothing here), so an entry marked by the player's last click keeps it.
struct MenuStates {
    CommandStates commands{};
    std::array<CommandState, TimeLimitCount> timeLimits{};
    std::array<CommandState, MenuZoomCount> zooms{};
    std::array<CommandState, NoteNamingCount> namings{};
    std::vector<CommandState> languages;
    CommandState showNoteNames;
    CommandState sound;
    CommandState practiseWeakNotes;

    // The Options menu's own marks of the staff and range entries.
    std::array<bool, 3> staffMarks{}; // treble, bass, both
    bool fullRangeMark = false;
    std::optional<bool> singleOctaveMark;

    friend bool operator==(const MenuStates&, const MenuStates&) = default;
};

MenuStates MenuStatesFor(const MenuInputs& inputs);
