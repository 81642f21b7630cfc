#pragma once

#include <functional>
#include <memory>

class MicrophoneService;
class MidiKeyboard;
class ModuleLoader;
class SoundService;

// The devices the program answers and sounds through: the MIDI keyboard,
// the microphone and the sound. Made by main and handed to the window; each
// device is made when first asked for, so a start that uses none loads none
// of their modules. The window they serve is told of each as it is made, to
// take it as a source of answers and show its news.
class Devices {
public:
    explicit Devices(ModuleLoader& modules);
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    MidiKeyboard& midi();
    MicrophoneService& microphone();
    SoundService& sound();
    // The device once made, else nullptr: asking makes none.
    MidiKeyboard* madeMidi() const { return m_midi.get(); }
    MicrophoneService* madeMicrophone() const { return m_microphone.get(); }
    SoundService* madeSound() const { return m_sound.get(); }
    // A sound of one's own in place of the one made on first use (a test's,
    // a benchmark's); the user is told of it as of one made.
    void useSound(std::unique_ptr<SoundService> sound);

    // Who uses the devices: told of each device as it is made, and at once of
    // those made already. Empty functions: nobody.
    struct User {
        std::function<void(MidiKeyboard&)> midi;
        std::function<void(MicrophoneService&)> microphone;
        std::function<void(SoundService&)> sound;
    };
    void serve(User user);

private:
    ModuleLoader& m_modules;
    User m_user;
    // The sound goes last: the microphone listens for its tones.
    std::unique_ptr<SoundService> m_sound;
    std::unique_ptr<MicrophoneService> m_microphone;
    std::unique_ptr<MidiKeyboard> m_midi;
};
