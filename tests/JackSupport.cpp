/*
 * Test support for MIDI over JACK. JackServer runs a private jackd with the dummy driver as a
 * child process. MidiSender is a JACK client that queues timed MIDI messages from the test thread
 * and writes them out in the server's process callback. The queue is shared under a mutex that the
 * callback only tries to take, while the pending count and the last write time are atomics the
 * test can poll. The server must be running before a sender opens, because the sender asks JACK
 * not to start a server of its own.
 */
#include "JackSupport.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <chrono>

#include <jack/midiport.h>

// Counts from steady_clock's epoch, so the value means something only when compared with other
// SteadyNowNs values.
std::int64_t SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString JackServer::serverName() {
    // The process ID gives test processes running side by side servers of their own.
    return QStringLiteral("quavelet-test-%1").arg(QCoreApplication::applicationPid());
}

bool JackServer::start(QString* whyNot) {
    if (running())
        return true;
    // Clients of this process, the program's module among them, reach this
    // server and no other.
    qputenv("JACK_DEFAULT_SERVER", serverName().toUtf8());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"), serverName());
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server's standard output is discarded, and its errors pass through to the test's own
    // error stream.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Synchronous (-S): each period waits for every client to finish, so a
    // loaded machine slows the server down instead of dropping the period's
    // MIDI, which would lose keys the test played.
    m_process.start(QStringLiteral("jackd"),
                    {QStringLiteral("--no-realtime"), QStringLiteral("-S"), QStringLiteral("-d"), QStringLiteral("dummy"),
                     QStringLiteral("-r"), QString::number(SampleRate), QStringLiteral("-p"), QString::number(Period)});
    if (!m_process.waitForStarted()) {
        *whyNot = QStringLiteral("jackd did not start: ") + m_process.errorString();
        return false;
    }
    QProcess wait;
    wait.setProcessEnvironment(environment);
    // jack_wait -w -t 20 returns once the named server answers, or gives up after 20 seconds; the
    // process as a whole is allowed 30.
    wait.start(QStringLiteral("jack_wait"), {QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("20")});
    // A server that has exited in the meantime also counts as a failure.
    if (!wait.waitForFinished(30000) || wait.exitCode() != 0 || !running()) {
        *whyNot = QStringLiteral("the JACK server did not come up: ") + QString::fromLocal8Bit(wait.readAll());
        stop();
        return false;
    }
    return true;
}

void JackServer::kill() {
    if (!running())
        return;
    m_process.kill();
    m_process.waitForFinished();
}

void JackServer::stop() {
    if (!running())
        return;
    m_process.terminate();
    // The server gets ten seconds to exit cleanly, then it is killed.
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool MidiSender::open(QString* whyNot) {
    // With JackNoStartServer the client fails instead of starting a default server when the
    // private one is not there.
    m_client = jack_client_open("quavelet-keys", JackNoStartServer, nullptr);
    if (!m_client) {
        *whyNot = QStringLiteral("the sender could not reach the JACK server");
        return false;
    }
    m_port = jack_port_register(m_client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    // Registered before activation, so that a server that ends at any later point sets m_ended,
    // which close checks.
    jack_on_shutdown(m_client, [](void* self) { static_cast<MidiSender*>(self)->m_ended = true; }, this);
    if (!m_port || jack_set_process_callback(m_client, &MidiSender::process, this) != 0 ||
        jack_activate(m_client) != 0) {
        *whyNot = QStringLiteral("the sender's output could not be made");
        // On failure close releases the client and clears both pointers, so open can be called
        // again.
        close();
        return false;
    }
    return true;
}

void MidiSender::close() {
    // A client whose server ended cannot be closed: JACK's library crashes.
    if (m_client && !m_ended)
        jack_client_close(m_client);
    m_client = nullptr;
    m_port = nullptr;
}

QString MidiSender::portName() const {
    return m_port ? QString::fromUtf8(jack_port_name(m_port)) : QString();
}

void MidiSender::send(const QList<QByteArray>& messages, std::int64_t atNs) {
    const std::lock_guard lock(m_mutex);
    for (const QByteArray& message : messages)
        m_pending.push_back({atNs, message});
    // m_waiting rises by the number of messages, so idle() stays false until process has written
    // each one.
    m_waiting += static_cast<std::size_t>(messages.size());
}

int MidiSender::process(jack_nframes_t frames, void* self) {
    auto* sender = static_cast<MidiSender*>(self);
    void* buffer = jack_port_get_buffer(sender->m_port, frames);
    // The buffer is cleared every period, so events from the previous period are not sent again.
    jack_midi_clear_buffer(buffer);
    // Never wait in the server's thread: what cannot be taken now goes out
    // in the next period.
    std::unique_lock lock(sender->m_mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return 0;
    const std::int64_t now = SteadyNowNs();
    // Only the front of the queue is tested: a message at the front that is not yet due holds back
    // every message behind it, even ones already due.
    while (!sender->m_pending.empty() && sender->m_pending.front().atNs <= now) {
        const QByteArray& bytes = sender->m_pending.front().bytes;
        // Every event is written at frame 0, the start of the period.
        if (jack_midi_event_write(buffer, 0, reinterpret_cast<const jack_midi_data_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())) != 0)
            break; // the period's buffer is full
        sender->m_pending.pop_front();
        --sender->m_waiting;
        // Records when this callback ran, not the event's own frame time.
        sender->m_lastWrittenNs = now;
    }
    return 0;
}
