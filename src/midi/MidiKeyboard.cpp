#include "midi/MidiKeyboard.h"

#include "modules/ModuleLoader.h"

namespace {

QStringList ToStringList(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

} // namespace

MidiKeyboard::MidiKeyboard(ModuleLoader& modules, QObject* parent) : QObject(parent), m_modules(modules) {}

MidiKeyboard::~MidiKeyboard() {
    // The system's threads stop before the listener they call goes.
    m_system.reset();
}

QString MidiKeyboard::moduleFile() { return QStringLiteral(QUAVELET_MIDI_MODULE); }

bool MidiKeyboard::start() {
    if (m_system)
        return true;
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
    if (!m_chosen.isEmpty() && m_inputs.contains(m_chosen))
        openChosen();
    return true;
}

QString MidiKeyboard::systemName() const {
    return m_system ? QString::fromStdString(m_system->name()) : QString();
}

bool MidiKeyboard::choose(const QString& input) {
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
        const std::lock_guard lock(m_mutex);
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
        const std::lock_guard lock(m_mutex);
        m_events.clear();
        m_stream.reset();
    }
    if (was)
        Q_EMIT connectionChanged();
}

void MidiKeyboard::midiReceived(const unsigned char* bytes, std::size_t size, std::int64_t arrivalNs) {
    const std::lock_guard lock(m_mutex);
    const std::size_t before = m_events.size();
    m_stream.feed(bytes, size, arrivalNs, m_events);
    // Clock, sensing and controllers, however many, cost no wake-up.
    if (m_events.size() != before)
        wakeLocked();
}

void MidiKeyboard::midiInputsChanged(const std::vector<std::string>& inputs) {
    const std::lock_guard lock(m_mutex);
    m_newInputs = inputs;
    wakeLocked();
}

void MidiKeyboard::wakeLocked() {
    if (m_wakePending)
        return;
    m_wakePending = true;
    // Queued: the events are taken on this object's thread. A call still
    // queued when the object goes is dropped with it.
    QMetaObject::invokeMethod(this, &MidiKeyboard::takeOver, Qt::QueuedConnection);
}

void MidiKeyboard::takeOver() {
    std::vector<MidiNoteEvent> events;
    std::optional<std::vector<std::string>> inputs;
    {
        const std::lock_guard lock(m_mutex);
        events.swap(m_events);
        inputs.swap(m_newInputs);
        m_wakePending = false;
    }
    for (const MidiNoteEvent& event : events) {
        if (!m_connected)
            break;
        if (event.pressed)
            Q_EMIT notePressed(event.note, event.arrivalNs);
        else
            Q_EMIT noteReleased(event.note);
    }
    if (inputs)
        applyInputs(*inputs);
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
