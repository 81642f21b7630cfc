#pragma once

#include "quiz/NoteNaming.h"
#include "quiz/QuizRules.h"
#include "settings/ProgramSettings.h"

#include <array>
#include <cstddef>
#include <vector>

class QAction;
class QMenu;
class TFormQuavelet;
class TranslatedTexts;

// The main window's menu: the Game, Options and Help menus and every entry,
// made once for the window. Each entry bound to a command of the window is
// its own action linked one way to that command, so that it can carry a mark
// of its own; the entries' states are the window's to set.
struct MainMenu {
    QMenu* mnuGame = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* miBeginQuiz = nullptr;
    QAction* miEndQuiz = nullptr;
    QAction* miProgress = nullptr;
    QAction* miPractiseWeakNotes = nullptr;
    QAction* miNoteButtons = nullptr;
    QAction* miPianoKeys = nullptr;
    QAction* miGuitar = nullptr;
    QAction* miTrebleNotes = nullptr;
    QAction* miBassNotes = nullptr;
    QAction* miAllNotes = nullptr;
    QAction* miSingleOctave = nullptr;
    QAction* miFullRange = nullptr;
    QAction* miSound = nullptr;
    QAction* miMidiKeyboard = nullptr;
    QAction* miMicrophone = nullptr;
    QAction* miHelpContents = nullptr;
    QAction* miHelpKeyboard = nullptr;
    QAction* miUsingHelp = nullptr;
    QAction* miAbout = nullptr;
    // The time entries in menu order (12, 20, 30 seconds, no limit) and the
    // zoom entries (1x to 4x).
    std::array<QAction*, std::size(TimeLimitChoices)> miTimeLimit{};
    std::array<QAction*, ProgramSettings::MaxZoom> miZoom{};
    // The language entries, the desktop's language first, then each
    // language the program speaks.
    QMenu* mnuLanguage = nullptr;
    std::vector<QAction*> miLanguage;
    // The note naming entries (English, German, fixed do) and the names on
    // the instruments.
    QMenu* mnuNoteNaming = nullptr;
    std::array<QAction*, NoteNamingCount> miNoteNaming{};
    QAction* miShowNoteNames = nullptr;

    // An entry and the command it follows.
    struct Link {
        QAction* entry;
        QAction* command;
    };
    std::vector<Link> links;

    // Makes the menu in the window's menu bar, its texts kept in texts, and
    // connects every entry to the window's handlers.
    void build(TFormQuavelet& window, TranslatedTexts& texts, ProgramSettings& settings);
    // The code of the language an entry stands for, empty for the desktop's.
    static QString languageOf(const QAction* entry);
    // The language the player chose if the program speaks it, else empty.
    static QString knownLanguage(const QString& chosen);
};
