/*
 * Fills ProgramSettings from the program's settings key and writes each change back as it is made.
 * LoadSettings resets every preference to its default, then takes a stored value only when it has
 * the right form and range. Each setter stores the new value in its field first, then writes it
 * through setProgramString or setProgramInteger, which open the program key anew for every write.
 * No write reports failure, so the field keeps the new value even when the file does not.
 */
#include "settings/ProgramSettings.h"

#include "quiz/QuizRules.h"

namespace {

// A number kept as text, read the way the microphone's values have always
// been written and read: the default when missing, no number or out of range.
int NumberIn(const SettingsKey& program, const QString& name, int lowest, int highest, int fallback) {
    // QString::toInt fails on the empty text of a missing value, so that case falls back too. For
    // example, a tuning of "460" is above 450 and reads as 440.
    bool ok = false;
    const int value = program.readString(name).value_or(QString()).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

} // namespace

void LoadSettings(ProgramSettings& settings) {
    // Every preference starts from its default; the store stays open.
    std::optional<SettingsStore> registry = std::move(settings.Registry);
    settings = ProgramSettings();
    settings.Registry = std::move(registry);
    if (!settings.Registry)
        return;
    const std::optional<SettingsKey> program = settings.Registry->openProgramKey();
    if (!program)
        return;
    // Only a stored value changes ShowSplash, so a missing one keeps its default of true, unlike
    // the flags below, which read as false when missing.
    if (const std::optional<int> stored = program->readInteger(SettingsValue::SplashScreen))
        settings.ShowSplash = *stored != 0;
    settings.PracticeWeakNotes = program->readInteger(SettingsValue::PracticeWeakNotes).value_or(0) != 0;
    settings.SoundOn = program->readInteger(SettingsValue::Sound).value_or(0) != 0;
    // A zoom outside 1..MaxZoom, such as 7, leaves the default of 1.
    if (const int zoom = program->readInteger(SettingsValue::Zoom).value_or(1); zoom >= 1 && zoom <= ProgramSettings::MaxZoom)
        settings.Zoom = zoom;
    if (const int seconds = program->readInteger(SettingsValue::SecondsPerNote).value_or(SecondsPerNote);
        IsTimeLimitChoice(seconds))
        settings.SecondsPerNote = seconds;
    settings.Language = program->readString(SettingsValue::Language).value_or(QString());
    // An unknown naming number leaves ChosenNaming empty, so the language's naming is used.
    if (const std::optional<int> naming = program->readInteger(SettingsValue::NoteNaming); naming && IsNoteNaming(*naming))
        settings.ChosenNaming = static_cast<NoteNaming>(*naming);
    settings.ShowNoteNames = program->readInteger(SettingsValue::ShowNoteNames).value_or(0) != 0;
    settings.MidiInput = program->readString(SettingsValue::MidiInput).value_or(QString());
    settings.Microphone = program->readString(SettingsValue::Microphone).value_or(QString());
    settings.MicrophoneTuning = NumberIn(*program, SettingsValue::MicrophoneTuning, ProgramSettings::LowestTuning,
                                         ProgramSettings::HighestTuning, ProgramSettings::DefaultTuning);
    settings.MicrophoneSensitivity =
        NumberIn(*program, SettingsValue::MicrophoneSensitivity, ProgramSettings::LeastSensitivity,
                 ProgramSettings::MostSensitivity, ProgramSettings::DefaultSensitivity);
    // A missing value decodes to an empty geometry.
    settings.ProgressWindowGeometry =
        QByteArray::fromBase64(program->readString(SettingsValue::ProgressWindow).value_or(QString()).toLatin1());
}

void SaveSettings(ProgramSettings& settings) {
    // Only ShowSplash is written here; every other preference was already written by its setter.
    settings.setProgramInteger(SettingsValue::SplashScreen, settings.ShowSplash ? 1 : 0);
}

void ProgramSettings::setPracticeWeakNotes(bool on) {
    PracticeWeakNotes = on;
    setProgramInteger(SettingsValue::PracticeWeakNotes, on ? 1 : 0);
}

void ProgramSettings::setSoundOn(bool on) {
    SoundOn = on;
    setProgramInteger(SettingsValue::Sound, on ? 1 : 0);
}

void ProgramSettings::setZoom(int zoom) {
    Zoom = zoom;
    setProgramInteger(SettingsValue::Zoom, zoom);
}

void ProgramSettings::setSecondsPerNote(int seconds) {
    SecondsPerNote = seconds;
    setProgramInteger(SettingsValue::SecondsPerNote, seconds);
}

void ProgramSettings::setLanguage(const QString& language) {
    Language = language;
    setProgramString(SettingsValue::Language, language);
}

void ProgramSettings::setChosenNaming(NoteNaming naming) {
    ChosenNaming = naming;
    setProgramInteger(SettingsValue::NoteNaming, static_cast<int>(naming));
}

void ProgramSettings::setShowNoteNames(bool on) {
    ShowNoteNames = on;
    setProgramInteger(SettingsValue::ShowNoteNames, on ? 1 : 0);
}

void ProgramSettings::setMidiInput(const QString& input) {
    MidiInput = input;
    setProgramString(SettingsValue::MidiInput, input);
}

void ProgramSettings::setMicrophone(const QString& input) {
    Microphone = input;
    setProgramString(SettingsValue::Microphone, input);
}

// The setters do not check ranges; the range checks happen only when LoadSettings reads the values
// back.
void ProgramSettings::setMicrophoneTuning(int a4) {
    MicrophoneTuning = a4;
    setProgramInteger(SettingsValue::MicrophoneTuning, a4);
}

void ProgramSettings::setMicrophoneSensitivity(int sensitivity) {
    MicrophoneSensitivity = sensitivity;
    setProgramInteger(SettingsValue::MicrophoneSensitivity, sensitivity);
}

void ProgramSettings::setProgressWindowGeometry(const QByteArray& geometry) {
    ProgressWindowGeometry = geometry;
    setProgramString(SettingsValue::ProgressWindow, QString::fromLatin1(geometry.toBase64()));
}

void ProgramSettings::setProgramString(const QString& name, const QString& value) {
    // With no store, the field still changes, but nothing is written.
    if (!Registry)
        return;
    // A text value goes through QSettings and is refused when the file cannot be rewritten whole,
    // while integers edit only their own line.
    if (std::optional<SettingsKey> program = Registry->openProgramKey())
        program->writeString(name, value);
}

void ProgramSettings::setProgramInteger(const QString& name, int value) {
    if (!Registry)
        return;
    if (std::optional<SettingsKey> program = Registry->openProgramKey())
        program->writeInteger(name, value);
}
