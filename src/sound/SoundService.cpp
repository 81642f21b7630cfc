/*
 * Loads the audio module's tone output on the first open() and keeps it for later openings, while
 * playStep() plays only when sound is on. Failures from the audio thread are handed to this
 * object's thread through m_handover. Each reaches status at most once per open(), since open()
 * resets m_told and close() turns tellOnce() silent.
 */
#include "sound/SoundService.h"

#include "modules/ModuleLoader.h"
#include "sound/NotePitch.h"
#include "sound/ToneOutput.h"

namespace {
const QString ModuleFile = QStringLiteral(QUAVELET_AUDIO_MODULE);
} // namespace

SoundService::SoundService(ModuleLoader& modules) : m_modules(modules) {}

SoundService::~SoundService() = default;

QString SoundService::moduleFile() { return ModuleFile; }

void SoundService::open() {
    m_on = true;
    m_told = false;
    if (!m_output) {
        const ModuleEntry entry = m_modules.load(ModuleFile, AudioModuleInterface, ToneOutputEntryPoint);
        const auto create = entry.as<ToneOutputCreateFunction>();
        ToneOutputEvents events;
        events.failed = [this](const QString& why) { m_handover.hand([this, why] { tellOnce(why); }); };
        // The callback is copied into the events when the output is made, so a later
        // setToneWritten() does not reach an output already created.
        events.toneWritten = m_toneWritten;
        m_output.reset(create ? create(&events) : nullptr);
        if (!m_output) {
            tellOnce(tr("Sound is off: sound module missing"));
            return;
        }
    }
    m_output->open();
}

void SoundService::close() {
    m_on = false;
    if (m_output)
        m_output->close();
}

void SoundService::playStep(int step) {
    if (m_on && m_output)
        m_output->play(PitchOfStep(step));
}

void SoundService::tellOnce(const QString& line) {
    // A failure told after the player turned sound off is no news.
    if (m_told || !m_on)
        return;
    m_told = true;
    Q_EMIT status(line);
}
