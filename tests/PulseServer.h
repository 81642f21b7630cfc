#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A private PulseAudio server for the sound tests: its own runtime, state
// and home folders (so it meets neither the user's server nor a test running
// beside it, also as root), no configuration file, and a null sink that
// plays into nothing; what is played into it can be recorded from its
// monitor. Stopped by its process id.
class PulseServer {
public:
    // The null sink every client plays into by default.
    static inline const QString SinkName = QStringLiteral("quiz");

    PulseServer() = default;
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Why no server can be started here (the programs are missing); empty
    // when one can.
    static QString unavailable();

    // Starts the server with the null sink and these further modules, each
    // "name arguments", and waits until it takes clients. Returns why it
    // could not; empty on success.
    QString start(const QStringList& moreModules = {});
    // Ends the server (SIGTERM, then SIGKILL) and waits for it.
    void stop();
    bool running() const { return m_server.state() == QProcess::Running; }

    // The variables a client of this server needs in its environment: the
    // server's socket and its cookie, so that it meets nothing of the user's own.
    QProcessEnvironment clientEnvironment() const;
    // Points this process's own clients (Qt Multimedia in a window under
    // test) at the server, before they first connect.
    void useInThisProcess() const;

    // Runs a PulseAudio tool (pactl) against the server; its standard output.
    QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) const;

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QProcess m_server;
    QString m_socket;
    QString m_cookie;
};

// A recording of the null sink's monitor: what the server plays, as mono
// floats at 48 kHz, taken from the moment start() returns.
class MonitorRecording {
public:
    static constexpr int SampleRate = 48000;

    explicit MonitorRecording(const PulseServer& server) : m_server(server) {}
    ~MonitorRecording();

    // Starts parecord and waits for its first samples. Returns why it could
    // not; empty on success.
    QString start();
    // Keeps reading until `seconds` of sound have arrived (or a deadline
    // passes) while the Qt events of this process go on.
    void recordFor(double seconds);
    // Ends the recording; the samples taken.
    std::vector<float> stop();

private:
    void readAvailable();

    const PulseServer& m_server;
    QProcess m_recorder;
    QByteArray m_pending;
    std::vector<float> m_samples;
};
