// The Sound option: the note of each answer played once its verdict is
// known, never before, so that the quiz stays a test of reading.
#include "window/Main.h"

#include "devices/AfterFirstPaint.h"
#include "sound/MicrophoneService.h"
#include "sound/NotePitch.h"
#include "midi/MidiKeyboard.h"
#include "sound/SoundService.h"
#include "window/Devices.h"

#include <QAction>

void TFormQuavelet::actSoundClick() {
    const bool on = !actSound->isChecked();
    m_settings.setSoundOn(on);
    ApplyCommandStates();
    if (on)
        m_devices.sound().open();
    else if (SoundService* sound = m_devices.madeSound())
        sound->close();
}

void TFormQuavelet::SoundNote(const TNoteEntry& note) {
    SoundService* sound = m_devices.madeSound();
    if (m_settings.SoundOn && sound) {
        sound->playStep(note.Step);
        // The microphone hears the tone too; it must not answer.
        if (MicrophoneService* microphone = m_devices.madeMicrophone())
            microphone->ownToneStarted(PitchOfStep(note.Step));
    }
}

void TFormQuavelet::DevicesAfterFirstPaint() {
    // Loading the modules and reaching the servers then costs the first
    // frame nothing, and the window never waits for a MIDI system or a sound
    // server to come up.
    RunAfterFirstPaint(this, [this] {
        if (m_settings.SoundOn)
            m_devices.sound().open();
        if (!m_settings.MidiInput.isEmpty())
            m_devices.midi().reopen(m_settings.MidiInput);
        if (!m_settings.Microphone.isEmpty())
            m_devices.microphone().open(m_settings.Microphone);
    });
}
