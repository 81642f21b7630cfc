/*
 * Makes each device from the shared module loader the first time it is asked for, and tells the
 * user's matching function of it at that moment. serve() stores a new user and tells it at once of
 * the devices already made, so a device reaches the user whether it was made before or after
 * serve().
 */
#include "window/Devices.h"

#include "midi/MidiKeyboard.h"
#include "sound/MicrophoneService.h"
#include "sound/SoundService.h"

Devices::Devices(ModuleLoader& modules) : m_modules(modules) {}

Devices::~Devices() = default;

MidiKeyboard& Devices::midi() {
    if (!m_midi) {
        m_midi = std::make_unique<MidiKeyboard>(m_modules);
        if (m_user.midi)
            m_user.midi(*m_midi);
    }
    return *m_midi;
}

MicrophoneService& Devices::microphone() {
    if (!m_microphone) {
        m_microphone = std::make_unique<MicrophoneService>(m_modules);
        if (m_user.microphone)
            m_user.microphone(*m_microphone);
    }
    return *m_microphone;
}

SoundService& Devices::sound() {
    // Making the sound through useSound() tells the user of it just as a sound handed in from
    // outside would be.
    if (!m_sound)
        useSound(std::make_unique<SoundService>(m_modules));
    return *m_sound;
}

void Devices::useSound(std::unique_ptr<SoundService> sound) {
    m_sound = std::move(sound);
    // A null sound empties the slot and tells the user nothing.
    if (m_sound && m_user.sound)
        m_user.sound(*m_sound);
}

void Devices::serve(User user) {
    m_user = std::move(user);
    if (m_midi && m_user.midi)
        m_user.midi(*m_midi);
    if (m_microphone && m_user.microphone)
        m_user.microphone(*m_microphone);
    if (m_sound && m_user.sound)
        m_user.sound(*m_sound);
}
