#include "sound/SoundService.h"

#include "modules/ModuleLoader.h"
#include "sound/NotePitch.h"
#include "sound/ToneOutput.h"

#include <QCoreApplication>

namespace {
const QString ModuleFile = QStringLiteral(QUAVELET_AUDIO_MODULE);
} // namespace

SoundService::SoundService(ModuleLoader& modules, Teller tell) : m_modules(modules), m_tell(std::move(tell)) {}

SoundService::~SoundService() = default;

QString SoundService::moduleFile() { return ModuleFile; }

void SoundService::turnOn() {
    m_on = true;
    m_told = false;
    if (!m_output) {
        const ModuleEntry entry = m_modules.load(ModuleFile, AudioModuleInterface, ToneOutputEntryPoint);
        const auto create = entry.as<ToneOutputCreateFunction>();
        ToneOutputEvents events;
        events.failed = [this](const QString& why) {
            QMetaObject::invokeMethod(&m_receiver, [this, why] { tellOnce(why); }, Qt::QueuedConnection);
        };
        events.toneWritten = m_toneWritten;
        m_output.reset(create ? create(&events) : nullptr);
        if (!m_output) {
            tellOnce(QCoreApplication::translate("SoundService", "Sound is off: sound module missing"));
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
