#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ModuleLoader;
class ToneOutput;

// The program's side of the sound: it loads the audio module when sound is
// first turned on and plays the note of an answer. Whatever goes wrong with
// the module or the device, the quiz goes on in silence and the player is
// told once, for each turning on, why.
class SoundService {
public:
    // Shows a line in the status bar.
    using Teller = std::function<void(const QString&)>;

    // The module is loaded through modules; the file is found as the
    // loader finds it (a test names the one it built).
    SoundService(ModuleLoader& modules, Teller tell);
    ~SoundService();
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    // Loads the module when needed and opens the sound device. Returns at
    // once: the device is opened on the module's audio thread.
    void turnOn();
    // Lets go of the device; the module stays loaded.
    void turnOff();
    // Starts the tone of the note of this Step when sound is on.
    void playStep(int step);

    // Told on the audio thread each time a tone's first buffer reached the
    // device, with the device's buffer in microseconds; set before the
    // first turnOn (a benchmark times the way from an answer to the device).
    void setToneWritten(std::function<void(int)> written) { m_toneWritten = std::move(written); }

    // The module's file name, for the loader.
    static QString moduleFile();

private:
    void tellOnce(const QString& line);

    ModuleLoader& m_modules;
    Teller m_tell;
    // Lines from the audio thread are handed to this thread through it.
    QObject m_receiver;
    std::unique_ptr<ToneOutput> m_output;
    std::function<void(int)> m_toneWritten;
    bool m_on = false;
    bool m_told = false;
};
