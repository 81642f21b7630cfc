#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

// One open key of the settings store: a QSettings over one INI file of the
// per-user configuration folder. Values come back as text; reads of a key
// whose file could not be read return nothing, and writes never go over a
// file that a rewrite would damage. A key whose file is not a regular file
// (a named pipe, a device, a folder) is never handed to QSettings at all.
class SettingsKey {
public:
    SettingsKey(SettingsKey&&) noexcept;
    SettingsKey& operator=(SettingsKey&&) noexcept;
    ~SettingsKey();

    // The value as text; nothing when it is missing, of another type (a
    // list, a byte array) or the file could not be read.
    std::optional<QString> readString(const QString& name) const;
    // A 32-bit integer: text of an optional sign and decimal digits that fits
    // an int. Anything else counts as another type: nothing.
    std::optional<int> readInteger(const QString& name) const;

    // Both return false when nothing was written: the file could not be
    // read, or saving it failed. An integer is set on its own line, leaving
    // the rest of the file as it was; a string is written by QSettings,
    // which rewrites the whole file, and so never into a file holding lines
    // a rewrite would drop.
    bool writeInteger(const QString& name, int value);
    bool writeString(const QString& name, const QString& value);

    // Whether the values of the file could be read; false for a damaged or
    // unreadable file, whose values then read as missing.
    bool isReadable() const { return m_readable; }
    const QString& fileName() const { return m_fileName; }
    // For a key that could not be read: what could not be read, the file
    // itself or the part of its path that is not a folder. Empty otherwise.
    const QString& unreadablePath() const { return m_unreadablePath; }

private:
    friend class SettingsStore;
    SettingsKey(const QString& fileName, const QString& unreadablePath);
    SettingsKey(const QString& fileName, std::unique_ptr<QSettings> settings, bool readable, bool rewritable);
    bool write(const QString& name, const QString& text);

    QString m_fileName;
    QString m_unreadablePath;
    std::unique_ptr<QSettings> m_settings;
    bool m_readable = false;
    bool m_rewritable = false;
};

// The names of the values the program keeps.
namespace SettingsValue {
// Under the maker's key: a developer's folder holding "quavelet/".
inline const QString DevHome = QStringLiteral("DevHome");
// Under the program's key: the installation folder.
inline const QString Directory = QStringLiteral("Directory");
// Under the program's key: whether the About dialog opens at start-up.
inline const QString SplashScreen = QStringLiteral("SplashScreen");
// Under the program's key: whether quizzes favour the notes missed of late.
inline const QString PracticeWeakNotes = QStringLiteral("PracticeWeakNotes");
// Under the program's key: the window's zoom, 1 to 4.
inline const QString Zoom = QStringLiteral("Zoom");
// Under the program's key: the seconds a note may take, 0 for no limit.
inline const QString SecondsPerNote = QStringLiteral("SecondsPerNote");
// Under the program's key: whether the note is played after each answer.
inline const QString Sound = QStringLiteral("Sound");
// Under the program's key: the MIDI input answers come from, by its name;
// none when missing or empty.
inline const QString MidiInput = QStringLiteral("MidiInput");
// Under the program's key: the audio input notes are heard from, by its
// name; none when missing or empty.
inline const QString Microphone = QStringLiteral("Microphone");
// Under the program's key: the language the player chose for the program's
// texts ("de"); missing or empty for the desktop's.
inline const QString Language = QStringLiteral("Language");
// Under the program's key: how notes are named (0 English, 1 German, 2
// fixed do); missing while the player has chosen none, and the language's
// naming is used.
inline const QString NoteNaming = QStringLiteral("NoteNaming");
// Under the program's key: whether the notes' names are written on the
// piano keys and the guitar's positions.
inline const QString ShowNoteNames = QStringLiteral("ShowNoteNames");
// Under the program's key: A4 in Hz for the notes heard, 430 to 450.
inline const QString MicrophoneTuning = QStringLiteral("MicrophoneTuning");
// Under the program's key: how faint a note the microphone hears, 0 to 100.
inline const QString MicrophoneSensitivity = QStringLiteral("MicrophoneSensitivity");
// Under the program's key: the progress window's size and place.
inline const QString ProgressWindow = QStringLiteral("ProgressWindow");
} // namespace SettingsValue

// The per-user settings store. Its two keys, which other installations and
// existing settings files rely on:
//   "Software\Oblimo Software"           the maker's key, file "Oblimo Software.conf"
//   "Software\Oblimo Software\Quavelet"  the program's key, file "Oblimo Software/Quavelet.conf"
// both in the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config), where QSettings keeps native per-user settings.
class SettingsStore {
public:
    static const QString MakerKeyName;
    static const QString ProgramKeyName;

    // The maker's key, never created: nothing when it does not exist.
    std::optional<SettingsKey> openMakerKey() const;
    // The program's key, created (an empty file) when missing; nothing when
    // it can be neither found nor created. Something other than a regular
    // file in its place opens as a key that could not be read.
    std::optional<SettingsKey> openProgramKey() const;

    QString makerFileName() const;
    QString programFileName() const;

private:
    // The key of a file that was found: a regular file when `obstacle` is
    // empty, else `obstacle` is what is in the way of reading it.
    static SettingsKey openFound(const QString& fileName, const QString& obstacle);
};
