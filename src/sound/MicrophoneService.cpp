#include "sound/MicrophoneService.h"

#include "modules/ModuleLoader.h"
#include "sound/SoundInput.h"
#include "sound/ToneSynth.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace {

const QString ModuleFile = QStringLiteral(QUAVELET_AUDIO_MODULE);

// After a tone ends, the room still rings a little and the capture device
// hands the sound over late: the tone's note is not heard for this long more.
constexpr double ToneTailSeconds = 0.3;

qint64 SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

double MicrophoneService::GateForSensitivity(int sensitivity) {
    // From -20 dB, a note played close to the microphone, to -70 dB, one
    // played across a quiet room.
    return -20.0 - 0.5 * std::clamp(sensitivity, LeastSensitivity, MostSensitivity);
}

MicrophoneService::MicrophoneService(ModuleLoader& modules)
    : m_modules(modules), m_gate(GateForSensitivity(DefaultSensitivity)) {}

MicrophoneService::~MicrophoneService() = default;

QString MicrophoneService::moduleFile() { return ModuleFile; }

bool MicrophoneService::load() {
    if (m_input)
        return true;
    const ModuleEntry entry = m_modules.load(ModuleFile, AudioModuleInterface, SoundInputEntryPoint);
    const auto create = entry.as<SoundInputCreateFunction>();
    // Each event is handed over to this thread; the service outlives the
    // input, whose thread ends before the service does.
    SoundInputEvents events;
    events.inputsFound = [this](const QStringList& inputs) {
        m_handover.hand([this, inputs] {
            m_inputs = inputs;
            m_inputsKnown = true;
            Q_EMIT inputsChanged(m_inputs);
        });
    };
    events.failed = [this](const QString& why) { m_handover.hand([this, why] { tellOnce(why); }); };
    events.heard = [this](int note, double cents, qint64 steadyNs) {
        m_handover.hand([this, note, cents, steadyNs] { noteHeard(note, cents, steadyNs); });
    };
    events.level = [this](double decibels) { m_handover.hand([this, decibels] { Q_EMIT level(decibels); }); };
    m_input.reset(create ? create(&events) : nullptr);
    if (!m_input)
        return false;
    m_input->setReference(m_reference);
    m_input->setGate(m_gate);
    return true;
}

void MicrophoneService::listInputs() {
    if (load())
        m_input->listInputs();
}

bool MicrophoneService::start(AnswerSink& sink, QString*) {
    m_sink = &sink;
    return true;
}

void MicrophoneService::open(const QString& inputName) {
    m_inputName = inputName;
    m_on = true;
    m_told = false;
    if (!load())
        return tellOnce(tr("Microphone is off: audio module missing"));
    m_input->open(inputName);
}

void MicrophoneService::close() {
    m_on = false;
    if (m_input)
        m_input->close();
}

void MicrophoneService::setReference(double a4) {
    m_reference = a4;
    if (m_input)
        m_input->setReference(a4);
}

void MicrophoneService::setSensitivity(int sensitivity) {
    m_gate = GateForSensitivity(sensitivity);
    if (m_input)
        m_input->setGate(m_gate);
}

void MicrophoneService::ownToneStarted(double frequency) {
    if (!(frequency > 0))
        return;
    const long note = std::lround(69.0 + 12.0 * std::log2(frequency / 440.0));
    m_toneClass = int(((note % 12) + 12) % 12);
    m_toneUntilNs = SteadyNowNs() + qint64((ToneShape::LengthSeconds + ToneTailSeconds) * 1e9);
}

void MicrophoneService::noteHeard(int midiNote, double cents, qint64 steadyNs) {
    if (!m_on)
        return;
    // The program's own tone, or one of its overtones an octave up, coming
    // back through the microphone.
    if (midiNote % 12 == m_toneClass && steadyNs < m_toneUntilNs)
        return;
    if (m_sink) {
        if (const std::optional<Answer> answer = m_answerGate.judge(midiNote, steadyNs, m_sink->answerState())) {
            m_sink->giveAnswer(*answer);
            // A note held while the verdict was shown answers nothing.
            m_answerGate.answered(SteadyNowNs());
        }
    }
    Q_EMIT heard(midiNote, cents, steadyNs);
}

void MicrophoneService::tellOnce(const QString& line) {
    // A failure told after the player turned the microphone off is no news.
    if (m_told || !m_on)
        return;
    m_told = true;
    Q_EMIT status(line);
}
