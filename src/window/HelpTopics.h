#pragma once

// The help file's topics that the window opens, by their numbers in the
// help file ("topic-N" sections).
enum class HelpTopic : int {
    None = 0, // a control without a topic of its own
    Window = 1,
    OptionsToolbar = 6,
    StaffAndRange = 7,
    Level = 10,
    HelpMenu = 11,
    NoteButtons = 13,
    Quiz = 14,
    Scoreboard = 15,
    Countdown = 16,
    Guitar = 18,
    Piano = 19,
    Keyboard = 20,
    Progress = 21,
    TimePerNote = 26,
    Zoom = 27,
    Sound = 22,
    MidiKeyboard = 23,
    WeakNotes = 24,
    ReadingNotes = 25,
    Microphone = 28,
    LanguageAndNames = 29,
};
