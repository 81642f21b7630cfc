// The Sound option: the note of each answer played once its verdict is
// known, never before, so that the quiz stays a test of reading.
#include "Main.h"

#include "devices/AfterFirstPaint.h"
#include "sound/MicrophoneService.h"
#include "sound/NotePitch.h"
#include "sound/SoundService.h"

#include <QAction>

void TFormQuavelet::actSoundClick() {
    const bool on = !actSound->isChecked();
    actSound->setChecked(on);
    m_settings.setSoundOn(on);
    if (on)
        EnsureSound().open();
    else if (Sound)
        Sound->close();
}

SoundService& TFormQuavelet::EnsureSound() {
    if (!Sound) {
        Sound = std::make_unique<SoundService>(m_modules);
        // Queued, as the record's notices are: a line told while a menu
        // closes would be replaced at once by the hint it leaves behind.
        connect(Sound.get(), &SoundService::status, this, &TFormQuavelet::ShowHint, Qt::QueuedConnection);
    }
    return *Sound;
}

void TFormQuavelet::SoundNote(const TNoteEntry& note) {
    if (m_settings.SoundOn && Sound) {
        Sound->playStep(note.Step);
        // The microphone hears the tone too; it must not answer.
        if (Microphone)
            Microphone->ownToneStarted(PitchOfStep(note.Step));
    }
}

void TFormQuavelet::DevicesAfterFirstPaint() {
    actSound->setChecked(m_settings.SoundOn);
    // Loading the modules and reaching the servers then costs the first
    // frame nothing, and the window never waits for a MIDI system or a sound
    // server to come up.
    RunAfterFirstPaint(this, [this] {
        if (m_settings.SoundOn)
            EnsureSound().open();
        ReconnectMidiKeyboard();
        ReopenMicrophone();
    });
}
