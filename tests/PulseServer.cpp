/*
 * Runs a pulseaudio process confined to folders inside a fresh temporary directory, and records
 * what it plays. start() makes the runtime and home folders, derives the socket and cookie paths
 * from them, launches the server with a null sink and polls `pactl info` through run() until it
 * answers. clientEnvironment() turns those two paths into the variables that run(),
 * useInThisProcess() and MonitorRecording rely on, so they point at a server only after start()
 * has set them. MonitorRecording runs parecord on the sink's monitor and turns its raw 16-bit
 * stream into floats as it is read. Both classes end their process with terminate, then kill, from
 * stop() and from the destructor.
 */
#include "PulseServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <cstring>

namespace {
// Also the slack recordFor() allows beyond the requested length, and the wait for parecord's first
// bytes.
constexpr int ServerStartMs = 15000;
// run() may wait this long twice: once for the tool to finish, once more after killing it.
constexpr int ToolDeadlineMs = 10000;
} // namespace

PulseServer::~PulseServer() { stop(); }

QString PulseServer::unavailable() {
    // Returns at the first of the three programs not found on PATH, so only that one is named.
    for (const char* program : {"pulseaudio", "pactl", "parecord"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/install-deps)").arg(QString::fromLatin1(program));
    return QString();
}

QString PulseServer::start(const QStringList& moreModules) {
    // A second start() ends the earlier server; replacing m_root below removes its old folders.
    stop();
    m_root = std::make_unique<QTemporaryDir>();
    if (!m_root->isValid())
        return QStringLiteral("no folder for the server");
    const QString runtime = m_root->filePath(QStringLiteral("runtime"));
    const QString home = m_root->filePath(QStringLiteral("home"));
    // Each folder is limited to its owner; a failure in mkpath or setPermissions gives the same
    // message.
    for (const QString& folder : {runtime, home})
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QStringLiteral("no folder for the server");
    // These match the paths the environment below gives the server: PULSE_RUNTIME_PATH plus
    // "native", and the pulse folder under XDG_CONFIG_HOME.
    m_socket = runtime + QStringLiteral("/pulse/native");
    m_cookie = home + QStringLiteral("/.config/pulse/cookie");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), home + QStringLiteral("/state"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    // Without a session bus the server looks for none.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // This keeps the surrounding X session from reaching the server.
    environment.remove(QStringLiteral("DISPLAY"));
    m_server.setProcessEnvironment(environment);
    // Merged so that the readAll() after a failed start holds the stderr log asked for below.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // -n skips the default configuration script, so only the modules listed here load;
    // --exit-idle-time=-1 keeps the server up between polls with no clients. A module "module-sine
    // sink=quiz" becomes "--load=module-sine sink=quiz".
    QStringList arguments = {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-target=stderr"),
                             QStringLiteral("--load=module-native-protocol-unix"),
                             QStringLiteral("--load=module-null-sink sink_name=") + SinkName};
    for (const QString& module : moreModules)
        arguments << QStringLiteral("--load=") + module;
    m_server.start(QStringLiteral("pulseaudio"), arguments);
    if (!m_server.waitForStarted(5000))
        return QStringLiteral("pulseaudio could not be started");

    // It takes clients once a client's question is answered.
    QElapsedTimer clock;
    clock.start();
    // Ends early when the server process has died.
    while (clock.elapsed() < ServerStartMs && running()) {
        int status = -1;
        // status stays -1 when pactl crashed or was killed.
        run(QStringLiteral("pactl"), {QStringLiteral("info")}, &status);
        if (status == 0)
            return QString();
        // qWait keeps processing events while it waits.
        QTest::qWait(50);
    }
    // Only the last 600 characters of the log go into the message.
    const QString log = QString::fromLocal8Bit(m_server.readAll());
    stop();
    return QStringLiteral("the PulseAudio server did not come up: ") + log.right(600);
}

void PulseServer::stop() {
    // Does nothing for a server that never started or already ended.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        // Collects the process after a kill.
        m_server.waitForFinished(5000);
    }
}

QProcessEnvironment PulseServer::clientEnvironment() const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
    environment.insert(QStringLiteral("PULSE_COOKIE"), m_cookie);
    return environment;
}

void PulseServer::useInThisProcess() const {
    // Unlike clientEnvironment(), this changes the whole test process and remains after stop().
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + m_socket).toLocal8Bit());
    qputenv("PULSE_COOKIE", m_cookie.toLocal8Bit());
}

QString PulseServer::run(const QString& program, const QStringList& arguments, int* exitCode) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inserted over the system environment so PATH and the rest stay, while the client variables
    // replace same-named ones.
    environment.insert(clientEnvironment());
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(ToolDeadlineMs))
        tool.kill();
    tool.waitForFinished(ToolDeadlineMs);
    if (exitCode)
        *exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    // Only standard output is returned; standard error is dropped.
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

MonitorRecording::~MonitorRecording() { stop(); }

QString MonitorRecording::start() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(m_server.clientEnvironment());
    m_recorder.setProcessEnvironment(environment);
    // The format matches readAvailable()'s decoding: signed 16-bit little-endian, one channel,
    // SampleRate. -d names the null sink's monitor source.
    m_recorder.start(QStringLiteral("parecord"),
                     {QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(SampleRate), QStringLiteral("--channels=1"),
                      QStringLiteral("-d"), PulseServer::SinkName + QStringLiteral(".monitor")});
    if (!m_recorder.waitForStarted(5000))
        return QStringLiteral("parecord could not be started");
    // The monitor delivers silence while nothing plays: the first bytes show
    // that the recording runs.
    QElapsedTimer clock;
    clock.start();
    // Ends at the first bytes, after ServerStartMs, or when parecord exits.
    while (m_recorder.bytesAvailable() == 0 && clock.elapsed() < ServerStartMs &&
           m_recorder.state() == QProcess::Running)
        m_recorder.waitForReadyRead(100);
    if (m_recorder.bytesAvailable() == 0)
        return QStringLiteral("parecord recorded nothing: ") + QString::fromLocal8Bit(m_recorder.readAllStandardError());
    // What came before this moment is not part of the recording.
    m_recorder.readAll();
    return QString();
}

void MonitorRecording::readAvailable() {
    m_pending += m_recorder.readAllStandardOutput();
    // Rounds down to whole samples: with 5 bytes pending, 4 are decoded and 1 waits in m_pending
    // for the next read.
    const qsizetype whole = m_pending.size() / 2 * 2;
    for (qsizetype i = 0; i < whole; i += 2) {
        qint16 sample = 0;
        // memcpy avoids a misaligned 16-bit read from the byte array.
        std::memcpy(&sample, m_pending.constData() + i, 2);
        // Dividing by 32768 maps -32768..32767 onto -1.0 up to just under 1.0.
        m_samples.push_back(float(sample) / 32768.0f);
    }
    m_pending.remove(0, whole);
}

void MonitorRecording::recordFor(double seconds) {
    // Counted from the current size, so calls add on: 0.5 s at 48000 Hz asks for 24000 more
    // samples.
    const std::size_t wanted = m_samples.size() + std::size_t(seconds * SampleRate);
    QElapsedTimer clock;
    clock.start();
    // The request plus ServerStartMs: 2 s gives a 17000 ms deadline.
    const qint64 deadline = qint64(seconds * 1000) + ServerStartMs;
    while (m_samples.size() < wanted && clock.elapsed() < deadline && m_recorder.state() == QProcess::Running) {
        // The window's events (the audio module's notices) go on meanwhile.
        QTest::qWait(10);
        readAvailable();
    }
}

// Reads what is left before ending parecord; m_samples is not cleared, so a later call returns the
// same samples again.
std::vector<float> MonitorRecording::stop() {
    if (m_recorder.state() != QProcess::NotRunning) {
        readAvailable();
        m_recorder.terminate();
        if (!m_recorder.waitForFinished(5000))
            m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }
    return m_samples;
}
