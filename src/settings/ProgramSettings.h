#pragma once

#include "settings/SettingsStore.h"

#include <QString>

#include <optional>

// The program's settings: the per-user store, open from the module start to
// its end, and the preferences read from it. Made by main and handed to
// whoever reads or changes a preference.
struct ProgramSettings {
    // The settings store; none before the module start and after its end.
    std::optional<SettingsStore> Registry;
    // Whether the About dialog opens at start-up ("SplashScreen").
    bool ShowSplash = true;
    // Whether quizzes favour the notes missed or answered slowly of late
    // ("PracticeWeakNotes").
    bool PracticeWeakNotes = false;
    // Whether the note is played after each answer ("Sound").
    bool SoundOn = false;

    // A text value of the program's key; empty when it is missing or the
    // store is not open.
    QString programString(const QString& name) const;
    // An integer value of the program's key; nothing when it is missing, not
    // a number or the store is not open.
    std::optional<int> programInteger(const QString& name) const;
    // Writes a text value of the program's key; a write that fails costs
    // only the value.
    void setProgramString(const QString& name, const QString& value);
    // The same for an integer value.
    void setProgramInteger(const QString& name, int value);
};
