#pragma once

#include "quiz/NoteNaming.h"
#include "settings/SettingsStore.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The program's settings: the per-user store, open from the module start to
// its end, and the preferences read from it. Made by main and handed to
// whoever reads or changes a preference.
//
// Every preference is read once, by LoadSettings, and clamped there to what
// the program can use: a value missing, of another type or out of its range
// (a settings file edited by hand) reads as its default, so no reader checks
// it again. Each setter keeps the new value and writes it at once, so a
// choice outlasts a crash; a write that fails costs only the stored value.
struct ProgramSettings {
    // The zooms the window offers.
    static constexpr int MaxZoom = 4;
    // The tuning reference the microphone takes, A4 in Hz.
    static constexpr int LowestTuning = 430;
    static constexpr int HighestTuning = 450;
    static constexpr int DefaultTuning = 440;
    // The microphone's sensitivity, from 0 (only loud notes) to 100 (the
    // faintest).
    static constexpr int LeastSensitivity = 0;
    static constexpr int MostSensitivity = 100;
    static constexpr int DefaultSensitivity = 50;

    // The settings store; none before the module start and after its end.
    std::optional<SettingsStore> Registry;
    // Whether the About dialog opens at start-up ("SplashScreen").
    bool ShowSplash = true;
    // Whether quizzes favour the notes missed or answered slowly of late
    // ("PracticeWeakNotes").
    bool PracticeWeakNotes = false;
    // Whether the note is played after each answer ("Sound").
    bool SoundOn = false;
    // The window's zoom, 1 to MaxZoom ("Zoom"); the window may use a smaller
    // one when the screen is too small for it.
    int Zoom = 1;
    // The seconds each note may take, one of TimeLimitChoices ("SecondsPerNote").
    int SecondsPerNote = 12;
    // The language the player chose ("de"), empty for the desktop's
    // ("Language").
    QString Language;
    // The note naming the player chose; none while the language's naming is
    // used ("NoteNaming").
    std::optional<NoteNaming> ChosenNaming;
    // Whether the notes' names are written on the instruments ("ShowNoteNames").
    bool ShowNoteNames = false;
    // The MIDI input and the audio input answers come from, by name; empty
    // for none ("MidiInput", "Microphone").
    QString MidiInput;
    QString Microphone;
    // The microphone's tuning reference and sensitivity
    // ("MicrophoneTuning", "MicrophoneSensitivity").
    int MicrophoneTuning = DefaultTuning;
    int MicrophoneSensitivity = DefaultSensitivity;
    // The progress window's size and place, as Qt saves them ("ProgressWindow").
    QByteArray ProgressWindowGeometry;

    void setPracticeWeakNotes(bool on);
    void setSoundOn(bool on);
    void setZoom(int zoom);
    void setSecondsPerNote(int seconds);
    void setLanguage(const QString& language);
    void setChosenNaming(NoteNaming naming);
    void setShowNoteNames(bool on);
    void setMidiInput(const QString& input);
    void setMicrophone(const QString& input);
    void setMicrophoneTuning(int a4);
    void setMicrophoneSensitivity(int sensitivity);
    void setProgressWindowGeometry(const QByteArray& geometry);

    // Writes a text value of the program's key; a write that fails costs
    // only the value.
    void setProgramString(const QString& name, const QString& value);
    // The same for an integer value.
    void setProgramInteger(const QString& name, int value);
};

// Reads every preference from the store, each clamped to its range; the
// defaults where there is no store or a value is unusable.
void LoadSettings(ProgramSettings& settings);
// Writes ShowSplash as "SplashScreen"; never fails.
void SaveSettings(ProgramSettings& settings);
