#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

#include <jack/jack.h>

// A private JACK server with the dummy back end (no sound card needed), for
// this process alone: it runs under a server name of its own, which the
// process's JACK clients (the program's MIDI module among them) then reach.
// Stopped by its PID.
class JackServer {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Period = 64;

    ~JackServer() { stop(); }

    // Starts the server and waits until it takes clients; false with the
    // reason when it does not come up.
    bool start(QString* whyNot);
    // Ends the server at once, as a crash would (SIGKILL).
    void kill();
    // Ends it the normal way (SIGTERM), which also frees what it holds in
    // shared memory.
    void stop();
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    // The name this process's clients reach it by.
    static QString serverName();

private:
    QProcess m_process;
};

// A JACK client with one MIDI output, which plays the bytes it is given into
// whatever reads it: each message given is one JACK MIDI event, written in
// the first period that begins at or after its time.
class MidiSender {
public:
    ~MidiSender() { close(); }

    bool open(QString* whyNot);
    void close();
    // "client:port", the name of the output as the program lists it.
    QString portName() const;
    // Plays the messages at atNs (steady clock), or in the next period.
    void send(const QList<QByteArray>& messages, std::int64_t atNs = 0);
    // Whether everything given has been written.
    bool idle() const { return m_waiting.load() == 0; }
    // The steady-clock time at which the period that wrote the last message
    // began its work.
    std::int64_t lastWrittenNs() const { return m_lastWrittenNs.load(); }

private:
    struct Pending {
        std::int64_t atNs;
        QByteArray bytes;
    };
    static int process(jack_nframes_t frames, void* self);

    jack_client_t* m_client = nullptr;
    jack_port_t* m_port = nullptr;
    std::mutex m_mutex;
    std::deque<Pending> m_pending;
    std::atomic<std::size_t> m_waiting = 0;
    std::atomic<std::int64_t> m_lastWrittenNs = 0;
    std::atomic<bool> m_ended = false;
};

// Steady-clock time in nanoseconds, the clock MIDI arrivals are stamped with.
std::int64_t SteadyNowNs();
