/*
 * Sets up what tests of the real program need: a temporary sandbox of folders and settings, an
 * Xvfb server, and program processes run on it. XServer::start() launches Xvfb and reads the
 * display number it announces; display() then feeds both run() and ProgramCopies::start(), so
 * copies belong after a successful start(). windowsNamed() narrows xwininfo's list of root
 * children with further xwininfo, xdotool and xprop runs, one process per check.
 * ProgramSandbox::environment() gives a copy's environment the sandbox folders.
 */
#include "XServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {
constexpr int ServerStartMs = 15000;
constexpr int ToolDeadlineMs = 10000;

// Empty when the variable is unset, which unavailable() then reports.
QString binary() { return qEnvironmentVariable("QUAVELET_BINARY"); }

// Empty when QFINDTESTDATA finds no such file.
QString asanSuppressions() { return QFINDTESTDATA("asan.supp"); }
} // namespace

ProgramSandbox::ProgramSandbox(const QByteArray& settingsLines) {
    if (!m_root.isValid()) {
        m_failure = QStringLiteral("no temporary folder: %1").arg(m_root.errorString());
        return;
    }
    const QDir root(m_root.path());
    // mkpath also makes the parent of the nested settings folder.
    for (const char* sub : {"config/Oblimo Software", "runtime", "install", "data"})
        if (!root.mkpath(QString::fromLatin1(sub))) {
            m_failure = QStringLiteral("cannot make %1").arg(root.filePath(QString::fromLatin1(sub)));
            return;
        }
    // A runtime folder must be the user's alone, or the program uses another.
    if (!QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        m_failure = QStringLiteral("cannot make the runtime folder private");
        return;
    }
    QFile settings(root.filePath(QStringLiteral("config/Oblimo Software/Quavelet.conf")));
    // The settings record the sandbox's install folder and turn the splash screen off;
    // settingsLines are appended as given, after these lines in [General].
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[General]\nDirectory=" + m_root.path().toUtf8() + "/install\nSplashScreen=0\n" + settingsLines) <
            0)
        m_failure = QStringLiteral("cannot write %1").arg(settings.fileName());
}

QProcessEnvironment ProgramSandbox::environment(QProcessEnvironment variables) const {
    const QDir root(m_root.path());
    // The settings file written by the constructor lies under this folder.
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    variables.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    return variables;
}

XServer::~XServer() {
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished(5000);
}

QString XServer::start() {
    // Xvfb chooses a free display number itself and tells it once it is ready
    // to take clients. Without -noreset it would reset whenever its last
    // client leaves, and a program starting at that moment could not connect.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                           QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    // Any failure to start is reported as Xvfb missing.
    if (!m_server.waitForStarted(5000))
        return QStringLiteral("Xvfb is not installed (scripts/install-deps)");
    QElapsedTimer clock;
    clock.start();
    QByteArray announced;
    // Reads until a whole line has arrived, ServerStartMs pass, or Xvfb exits.
    while (!announced.endsWith('\n') && clock.elapsed() < ServerStartMs && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(500);
        announced += m_server.readAllStandardOutput();
    }
    bool isNumber = false;
    // trimmed() drops the newline: "99\n" gives the display ":99".
    const int number = announced.trimmed().toInt(&isNumber);
    if (!isNumber)
        return QStringLiteral("no X server could be started");
    m_display = QStringLiteral(":%1").arg(number);
    return QString();
}

QString XServer::run(const QString& program, const QStringList& arguments, int* exitCode) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(ToolDeadlineMs))
        tool.kill();
    tool.waitForFinished(ToolDeadlineMs);
    if (exitCode)
        *exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QStringList XServer::windowsNamed(const QString& title, qint64 pid, Kind kind) const {
    // Matches xwininfo lines such as `0x400001 "Title": ...`, capturing the hex id and the title.
    static const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"(.*)\":"));
    QStringList found;
    const QString tree = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    for (const QString& entry : tree.split(u'\n')) {
        const QRegularExpressionMatch match = line.match(entry);
        if (!match.hasMatch() || match.captured(2) != title)
            continue;
        const QString window = match.captured(1);
        // Skips windows that are not mapped and shown.
        if (!run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).contains(QStringLiteral("IsViewable")))
            continue;
        // xdotool and the callers use decimal ids: 0x400001 becomes 4194305.
        const QString id = QString::number(window.toULongLong(nullptr, 16));
        // A pid of 0 skips this check; the pid is compared as text.
        if (pid && run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), id}) != QString::number(pid))
            continue;
        if (kind != Kind::Any) {
            const bool dialog = run(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                                              QStringLiteral("_NET_WM_WINDOW_TYPE")})
                                    .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
            // Kind::Normal keeps every window not typed as a dialog, including windows with no
            // type at all.
            if (dialog != (kind == Kind::Dialog))
                continue;
        }
        found << id;
    }
    return found;
}

QString XServer::focusedWindow() const {
    int exitCode = 0;
    const QString window = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, &exitCode);
    // A failing xdotool gives an empty string rather than its output.
    return exitCode == 0 ? window : QString();
}

void XServer::typeInto(const QString& window, const QStringList& keys) const {
    // --sync waits until the focus has moved; each key is then a separate xdotool run, in order.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    for (const QString& key : keys)
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

ProgramCopies::ProgramCopies(const XServer& server) : m_server(server) {}

ProgramCopies::~ProgramCopies() { killAll(); }

QString ProgramCopies::unavailable() {
    if (!QFileInfo(binary()).isExecutable())
        return QStringLiteral("QUAVELET_BINARY names no program");
    if (asanSuppressions().isEmpty())
        return QStringLiteral("the sanitizer suppressions (asan.supp) are missing");
    return QString();
}

QProcess* ProgramCopies::start(const QProcessEnvironment& variables, const QString& workingDirectory,
                               const QStringList& launcher, const QStringList& arguments) {
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The X11 platform loads system libraries the offscreen one does not.
    const QString sanitizerOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizerOptions + (sanitizerOptions.isEmpty() ? "" : ":") + QStringLiteral("suppressions=") +
                           asanSuppressions());
    // Inserted last, the given variables override DISPLAY, QT_QPA_PLATFORM and ASAN_OPTIONS.
    environment.insert(variables);
    copy->setProcessEnvironment(environment);
    // The copy's stderr goes to the test's own, while its stdout stays readable from the QProcess.
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!workingDirectory.isEmpty())
        copy->setWorkingDirectory(workingDirectory);
    if (launcher.isEmpty())
        copy->start(binary(), arguments);
    else
        copy->start(launcher.first(), launcher.mid(1) << binary() << arguments);
    // m_copies keeps ownership; the returned pointer lasts until killAll() or destruction.
    m_copies.push_back(std::move(copy));
    return m_copies.back().get();
}

int ProgramCopies::running() const {
    int count = 0;
    for (const auto& copy : m_copies)
        count += copy->state() != QProcess::NotRunning;
    return count;
}

void ProgramCopies::killAll() {
    for (auto& copy : m_copies) {
        if (copy->state() != QProcess::NotRunning) {
            copy->kill();
            copy->waitForFinished(5000);
        }
    }
    // Deletes every QProcess, so pointers returned by start() are no longer valid.
    m_copies.clear();
}
