#include "sound/SoundService.h"

#include "platform/ModuleLoader.h"
#include "sound/NotePitch.h"
#include "sound/ToneOutput.h"

namespace {
const QString ModuleFile = QStringLiteral(QUAVELET_AUDIO_MODULE);
} // namespace

SoundService::SoundService(Teller tell) : m_tell(std::move(tell)) {}

SoundService::~SoundService() = default;

QString SoundService::modulePath() { return ProgramModulePath(ModuleFile); }

void SoundService::setModulePath(const QString& path) { SetProgramModulePath(ModuleFile, path); }

void SoundService::turnOn() {
    m_on = true;
    m_told = false;
    if (!m_output) {
        QString whyNot;
        const auto create =
            reinterpret_cast<ToneOutputCreateFunction>(LoadModuleEntry(modulePath(), ToneOutputEntryPoint, &whyNot));
        ToneOutputEvents events;
        events.failed = [this](const QString& why) {
            QMetaObject::invokeMethod(&m_receiver, [this, why] { tellOnce(why); }, Qt::QueuedConnection);
        };
        events.toneWritten = m_toneWritten;
        m_output.reset(create ? create(ToneOutputInterfaceVersion, &events) : nullptr);
        if (!m_output) {
            tellOnce(QStringLiteral("Sound is off: sound module missing"));
            return;
        }
    }
    m_output->open();
}

void SoundService::turnOff() {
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
    m_tell(line);
}
