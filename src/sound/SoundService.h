#pragma once

#include "devices/Handover.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ModuleLoader;
class ToneOutput;

// The program's side of the sound: it loads the audio module when sound is
// first turned on and plays the note of an answer. Whatever goes wrong with
// the module or the device, the quiz goes on in silence and the player is
// told once, for each opening, why.
class SoundService : public QObject {
    Q_OBJECT
public:
    // The module is loaded through modules; the file is found as the
    // loader finds it (a test names the one it built).
    explicit SoundService(ModuleLoader& modules);
    ~SoundService() override;
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    // Loads the module when needed and opens the sound device. Returns at
    // once: the device is opened on the module's audio thread.
    void open();
    // Lets go of the device; the module stays loaded.
    void close();
    // Starts the tone of the note of this Step when sound is on.
    void playStep(int step);

    // Told on the audio thread each time a tone's first buffer reached the
    // device, with the device's buffer in microseconds; set before the
    // first open (a benchmark times the way from an answer to the device).
    void setToneWritten(std::function<void(int)> written) { m_toneWritten = std::move(written); }

    // The module's file name, for the loader.
    static QString moduleFile();

Q_SIGNALS:
    // A line for the player, in the program's words: why no sound is heard.
    void status(const QString& line);

private:
    void tellOnce(const QString& line);

    ModuleLoader& m_modules;
    // Lines from the audio thread, handed over to this one; it goes after
    // the output, whose thread hands them.
    WorkHandover m_handover{this, RunHandedWork};
    std::unique_ptr<ToneOutput> m_output;
    std::function<void(int)> m_toneWritten;
    bool m_on = false;
    bool m_told = false;
};
