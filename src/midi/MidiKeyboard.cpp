/*
 * Connects the program to the MIDI module. open() loads the module through the ModuleLoader and
 * calls its entry point with this object as the listener. On the MIDI system's threads,
 * midiReceived turns incoming bytes into note events under m_streamMutex, and midiInputsChanged
 * passes on input lists. Both go into one handover, and takeOver handles them on this object's
 * thread: it emits signals and passes key presses through the answer gate to the sink given to
 * start(). Closing or switching the input resets the stream and drops queued notes, so keys from
 * the old input never answer.
 */
#include "midi/MidiKeyboard.h"

#include "modules/ModuleLoader.h"

#include <chrono>
#include <optional>

namespace {

// This is the same steady-clock nanosecond base that the module uses to stamp arrival times, so
// the gate can compare the two.
qint64 SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QStringList ToStringList(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

} // namespace

MidiKeyboard::MidiKeyboard(ModuleLoader& modules, QObject* parent)
    : QObject(parent), m_modules(modules), m_handover(this, [this](std::vector<MidiNews>& news) { takeOver(news); }) {}

MidiKeyboard::~MidiKeyboard() {
    // The system's threads stop before the listener they call goes.
    m_system.reset();
}

QString MidiKeyboard::moduleFile() { return QStringLiteral(QUAVELET_MIDI_MODULE); }

bool MidiKeyboard::start(AnswerSink& sink, QString*) {
    m_sink = &sink;
    return true;
}

bool MidiKeyboard::open() {
    if (m_system)
        return true;
    // On failure the reason is kept for unavailableReason() and m_system stays empty, so a later
    // open() tries again from the start.
    const ModuleEntry loaded = m_modules.load(moduleFile(), MidiInterface, MidiEntryPoint);
    if (!loaded) {
        m_unavailable = QStringLiteral("the MIDI module of Quavelet could not be loaded (%1); installing "
                                       "Quavelet again brings it back")
                            .arg(loaded.whyNot);
        return false;
    }
    std::string reason;
    m_system.reset(loaded.as<MidiOpenFunction>()(this, &reason));
    if (!m_system) {
        m_unavailable = QString::fromStdString(reason);
        return false;
    }
    m_unavailable.clear();
    m_inputs = ToStringList(m_system->inputs());
    Q_EMIT inputsChanged();
    // A remembered input that is already listed is opened now. One that is not listed yet is
    // opened by applyInputs when the system reports it.
    if (!m_chosen.isEmpty() && m_inputs.contains(m_chosen))
        openChosen();
    return true;
}

void MidiKeyboard::reopen(const QString& input) {
    choose(input);
    if (!open())
        Q_EMIT status(tr("No MIDI system: see Options, MIDI Keyboard"));
    else if (!m_connected)
        Q_EMIT status(tr("MIDI keyboard not found: %1").arg(input));
}

QString MidiKeyboard::systemName() const {
    return m_system ? QString::fromStdString(m_system->name()) : QString();
}

bool MidiKeyboard::choose(const QString& input) {
    // Choosing the open input again, or choosing none when none is chosen, changes nothing. A
    // chosen input that is not connected falls through and is tried again.
    if (input == m_chosen && (m_connected || input.isEmpty()))
        return true;
    closeInput();
    m_chosen = input;
    if (m_chosen.isEmpty() || !m_system || !m_inputs.contains(m_chosen)) {
        // An input not there now is opened when it appears.
        Q_EMIT connectionChanged();
        return true;
    }
    return openChosen();
}

bool MidiKeyboard::openChosen() {
    std::string whyNot;
    {
        // A new input starts a new stream: nothing half read is carried
        // over from the last one.
        const std::lock_guard lock(m_streamMutex);
        // The reset is done under the lock because midiReceived may be feeding the stream on a
        // MIDI thread at the same moment.
        m_stream.reset();
    }
    m_connected = m_system->open(m_chosen.toStdString(), &whyNot);
    if (!m_connected)
        Q_EMIT status(tr("MIDI keyboard %1 cannot be opened: %2")
                          .arg(m_chosen, QString::fromStdString(whyNot)));
    Q_EMIT connectionChanged();
    return m_connected;
}

void MidiKeyboard::closeInput() {
    if (m_system)
        m_system->close();
    const bool was = m_connected;
    m_connected = false;
    {
        // Keys of the input let go, read or half read, answer nothing.
        const std::lock_guard lock(m_streamMutex);
        m_stream.reset();
    }
    // Only note events are dropped; queued input lists stay, so a later list change still reaches
    // applyInputs.
    m_handover.drop([](const MidiNews& item) { return std::holds_alternative<MidiNoteEvent>(item); });
    if (was)
        Q_EMIT connectionChanged();
}

void MidiKeyboard::midiReceived(const unsigned char* bytes, std::size_t size, std::int64_t arrivalNs) {
    const std::lock_guard lock(m_streamMutex);
    // m_read is reused by every call and is only touched under the lock.
    m_read.clear();
    m_stream.feed(bytes, size, arrivalNs, m_read);
    // Clock, sensing and controllers, however many, cost no wake-up.
    m_handover.hand(m_read.begin(), m_read.end());
}

void MidiKeyboard::midiInputsChanged(const std::vector<std::string>& inputs) { m_handover.hand(inputs); }

void MidiKeyboard::takeOver(std::vector<MidiNews>& news) {
    // The inputs as last found are applied once, after the keys.
    const std::vector<std::string>* inputs = nullptr;
    // For news [press 60, list A, release 60, list B], this emits the press and the release, then
    // applies list B alone.
    for (const MidiNews& item : news) {
        if (const auto* found = std::get_if<std::vector<std::string>>(&item)) {
            inputs = found;
            continue;
        }
        const MidiNoteEvent& event = std::get<MidiNoteEvent>(item);
        if (!m_connected)
            continue;
        if (event.pressed) {
            Q_EMIT notePressed(event.note, event.arrivalNs);
            answer(event.note, event.arrivalNs);
        } else {
            Q_EMIT noteReleased(event.note);
        }
    }
    if (inputs)
        applyInputs(*inputs);
}

void MidiKeyboard::answer(int note, std::int64_t arrivalNs) {
    if (!m_sink)
        return;
    // The gate is stamped with the time after giveAnswer, not the key's arrival time.
    if (const std::optional<Answer> answer = m_gate.judge(note, arrivalNs, m_sink->answerState())) {
        m_sink->giveAnswer(*answer);
        // Keys pressed while the verdict was shown answer nothing.
        m_gate.answered(SteadyNowNs());
    }
}

void MidiKeyboard::applyInputs(const std::vector<std::string>& inputs) {
    m_inputs = ToStringList(inputs);
    if (!m_chosen.isEmpty()) {
        const bool present = m_inputs.contains(m_chosen);
        if (m_connected && !present) {
            closeInput();
            Q_EMIT status(tr("MIDI keyboard lost: %1").arg(m_chosen));
        } else if (!m_connected && present && openChosen()) {
            Q_EMIT status(tr("MIDI keyboard connected: %1").arg(m_chosen));
        }
    }
    Q_EMIT inputsChanged();
}
