/*
 * Runs whole programs for benchmarks. XvfbServer starts an Xvfb server and learns its display
 * number through a pipe. Sandbox builds a temporary tree of settings, runtime and install folders,
 * plus an environment that points a child at that tree and the display. ChildProcess spawns the
 * program with its standard error on a non-blocking pipe, splits that output into lines, and lets
 * the caller wait for a given line, let the program run, or wait for its exit. Every deadline here
 * is measured with Now, and every stop goes through Terminate: SIGTERM, up to one second, then
 * SIGKILL.
 */
#include "ShellHarness.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// The monotonic clock is used so that deadlines are not moved when the wall clock is set.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

namespace {

std::string SystemError(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// argv or envp for posix_spawn: pointers into the strings, ending in null.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    // The pointers point into the strings' own buffers, so the strings must outlive the returned
    // vector and must not be changed while it is in use. That is why they are taken by non-const
    // reference.
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Waits for a process's end for up to timeoutSeconds; true when it ended.
bool Reap(pid_t pid, double timeoutSeconds, int& status, struct rusage* usage) {
    // Polls every 5 ms with WNOHANG. ECHILD counts as ended, because there is no such child left
    // to wait for, for example when running() has already reaped it. With a negative timeout, the
    // process is still checked once.
    const double deadline = Now() + timeoutSeconds;
    for (;;) {
        struct rusage ignored{};
        const pid_t done = wait4(pid, &status, WNOHANG, usage ? usage : &ignored);
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        if (Now() >= deadline)
            return false;
        const timespec pause{0, 5'000'000};
        nanosleep(&pause, nullptr);
    }
}

// The outcome of the second wait is not checked; the function returns either way.
void Terminate(pid_t pid) {
    int status = 0;
    kill(pid, SIGTERM);
    if (!Reap(pid, 1.0, status, nullptr)) {
        kill(pid, SIGKILL);
        Reap(pid, 5.0, status, nullptr);
    }
}

} // namespace

// --- XvfbServer ---------------------------------------------------------------

XvfbServer::XvfbServer() {
    // Both ends of the pipe start close-on-exec. Only the write end is then made inheritable, so
    // the read end does not reach Xvfb.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_error = SystemError("pipe", errno);
        return;
    }
    // Only the write end goes to the server, which writes the display number
    // into it.
    fcntl(fds[1], F_SETFD, 0);
    // -displayfd makes the server choose a free display and write its number, followed by a
    // newline, to the given descriptor.
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp",
                                      "-screen", "0", "1280x1024x24"};
    std::vector<char*> argv = Pointers(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // posix_spawnp searches PATH and returns an error number instead of setting errno, which is
    // why that number is passed on.
    const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, read returns 0 if Xvfb exits without
    // writing, which ends the loop below.
    close(fds[1]);
    if (spawned != 0) {
        m_pid = -1;
        m_error = SystemError("starting Xvfb (scripts/install-deps installs the package xvfb)", spawned);
        close(fds[0]);
        return;
    }
    std::string number;
    const double deadline = Now() + 15.0;
    // This reads until a newline arrives or 15 seconds pass. The 100 ms poll timeout makes sure
    // the deadline is checked again even when nothing arrives.
    while (number.find('\n') == std::string::npos && Now() < deadline) {
        pollfd watched{fds[0], POLLIN, 0};
        if (poll(&watched, 1, 100) <= 0)
            continue;
        char chunk[32];
        const ssize_t got = read(fds[0], chunk, sizeof chunk);
        if (got <= 0)
            break;
        number.append(chunk, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        m_error = "Xvfb did not report a display number";
        Terminate(m_pid);
        m_pid = -1;
        return;
    }
    char display[16];
    // atoi takes the leading digits, so "99\n" becomes ":99".
    std::snprintf(display, sizeof display, ":%d", std::atoi(number.c_str()));
    m_display = display;
}

// m_pid is positive only when the server started and reported its display.
XvfbServer::~XvfbServer() {
    if (m_pid > 0)
        Terminate(m_pid);
}

// --- Sandbox ------------------------------------------------------------------

Sandbox::Sandbox(int splashScreen, bool sound, const QString& midiInput, int zoom)
    : m_root(QDir::tempPath() + QStringLiteral("/quavelet-bench-XXXXXX")) {
    // Every early return leaves m_ok false, and m_ok is set only once every step below has
    // succeeded.
    if (!m_root.isValid())
        return;
    const QDir root(m_root.path());
    const QString config = root.filePath(QStringLiteral("config"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    const QString install = root.filePath(QStringLiteral("install"));
    if (!root.mkpath(config) || !root.mkpath(runtime) || !root.mkpath(install))
        return;
    // A runtime folder must be the user's alone, or Qt refuses it.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!QFile::copy(QStringLiteral(QUAVELET_HELP_FILE), QDir(install).filePath(QStringLiteral("quavelet.html"))))
        return;
    {
        // The file the program's own settings store reads in this folder.
        QSettings settings(config + QStringLiteral("/Oblimo Software/Quavelet.conf"), QSettings::IniFormat);
        // The file sits under the config folder that environment() exports as XDG_CONFIG_HOME.
        settings.setValue(QStringLiteral("Directory"), install);
        settings.setValue(QStringLiteral("SplashScreen"), splashScreen);
        if (sound)
            settings.setValue(QStringLiteral("Sound"), 1);
        if (!midiInput.isEmpty())
            settings.setValue(QStringLiteral("MidiInput"), midiInput);
        if (zoom > 1)
            settings.setValue(QStringLiteral("Zoom"), zoom);
        // sync writes the file now, so status() can report a failed write before the sandbox is
        // declared usable.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return;
    }
    m_config = config.toStdString();
    m_runtime = runtime.toStdString();
    m_ok = true;
}

std::vector<std::string> Sandbox::environment(const std::string& display, const std::string& trace) const {
    // Each entry is matched as a prefix, including its "=". WAYLAND_DISPLAY and XAUTHORITY are
    // removed and never set again, and the trace variable is set only when trace is not empty.
    static const std::vector<std::string> replaced = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                                      "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=",
                                                      "QUAVELET_STARTUP_TRACE=", "XAUTHORITY="};
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        bool keep = true;
        for (const std::string& name : replaced)
            keep = keep && variable.compare(0, name.size(), name) != 0;
        if (keep)
            result.push_back(variable);
    }
    result.push_back("DISPLAY=" + display);
    result.push_back("QT_QPA_PLATFORM=xcb");
    result.push_back("XDG_CONFIG_HOME=" + m_config);
    result.push_back("XDG_RUNTIME_DIR=" + m_runtime);
    if (!trace.empty())
        result.push_back("QUAVELET_STARTUP_TRACE=" + trace);
    return result;
}

// --- ChildProcess -------------------------------------------------------------

ChildProcess::~ChildProcess() {
    // stop() clears m_pid. The read end is closed afterwards, because reading does not close it
    // unless end of file has been reached.
    stop();
    if (m_stderr >= 0)
        close(m_stderr);
}

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& environment,
                         std::string& error) {
    // Both ends are close-on-exec. The child receives the write end only as descriptor 2 through
    // dup2, which leaves descriptor 2 without that flag.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = SystemError("pipe", errno);
        return false;
    }
    std::vector<std::string> args = {program};
    std::vector<std::string> env = environment;
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    // posix_spawn does not search PATH, so program must be a path. It is also the only argument.
    const int spawned = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Once the parent's copy is closed, the pipe reaches end of file when the child's copies are
    // closed, as at its exit.
    close(fds[1]);
    if (spawned != 0) {
        m_pid = -1;
        close(fds[0]);
        error = SystemError("starting " + program, spawned);
        return false;
    }
    m_stderr = fds[0];
    // Non-blocking, so a read after poll never hangs.
    fcntl(m_stderr, F_SETFL, O_NONBLOCK);
    return true;
}

// Returns true on a timeout or after a read, and false only at end of file, on a hard error, or
// when the pipe is already closed. Complete lines move to m_lines without their newline. A partial
// line stays in m_buffer and becomes a last line at end of file.
bool ChildProcess::readAvailable(int timeoutMs) {
    if (m_stderr < 0)
        return false;
    pollfd watched{m_stderr, POLLIN, 0};
    if (poll(&watched, 1, timeoutMs) <= 0)
        return true;
    char chunk[4096];
    const ssize_t got = read(m_stderr, chunk, sizeof chunk);
    // EAGAIN and EINTR count as nothing read.
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
        close(m_stderr);
        m_stderr = -1;
        if (!m_buffer.empty()) {
            m_lines.push_back(m_buffer);
            m_buffer.clear();
        }
        return false;
    }
    if (got > 0)
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    for (std::size_t end = m_buffer.find('\n'); end != std::string::npos; end = m_buffer.find('\n')) {
        m_lines.push_back(m_buffer.substr(0, end));
        m_buffer.erase(0, end + 1);
    }
    return true;
}

void ChildProcess::passOnLine(const std::string& line) { std::fprintf(stderr, "  [program] %s\n", line.c_str()); }

// Lines that come before the match are printed and dropped. Lines after the match stay queued for
// the next call.
bool ChildProcess::waitForLine(const std::string& prefix, double timeoutSeconds, std::string& line) {
    const double deadline = Now() + timeoutSeconds;
    for (;;) {
        while (!m_lines.empty()) {
            std::string next = m_lines.front();
            m_lines.erase(m_lines.begin());
            if (next.compare(0, prefix.size(), prefix) == 0) {
                line = next;
                return true;
            }
            passOnLine(next);
        }
        const double left = deadline - Now();
        if (left <= 0)
            return false;
        // Adding 1 ms makes a remainder under a millisecond still poll once. The wait fails only
        // when the pipe has closed and no lines are left.
        if (!readAvailable(static_cast<int>(left * 1000) + 1) && m_lines.empty())
            return false;
    }
}

// Standard error is drained until end of file or the deadline. Then the process is reaped with
// whatever time is left, and once the deadline has passed it is checked only once.
bool ChildProcess::waitForExit(double timeoutSeconds, struct rusage& usage, int& status) {
    const double deadline = Now() + timeoutSeconds;
    while (m_stderr >= 0 && Now() < deadline)
        readAvailable(50);
    for (const std::string& line : m_lines)
        passOnLine(line);
    m_lines.clear();
    if (m_pid <= 0 || !Reap(m_pid, deadline - Now(), status, &usage))
        return false;
    // Cleared so that stop() and the destructor send no signal to a process that has already been
    // reaped.
    m_pid = -1;
    return true;
}

// When the pipe is closed, the loop sleeps in 10 ms ticks. The lines read are printed on every
// pass.
void ChildProcess::pause(double seconds) {
    const double deadline = Now() + seconds;
    for (double left = seconds; left > 0; left = deadline - Now()) {
        if (m_stderr >= 0)
            readAvailable(static_cast<int>(left * 1000) + 1);
        else {
            const timespec tick{0, 10'000'000};
            nanosleep(&tick, nullptr);
        }
        for (const std::string& line : m_lines)
            passOnLine(line);
        m_lines.clear();
    }
}

bool ChildProcess::running() {
    if (m_pid <= 0)
        return false;
    int status = 0;
    // This reaps the child, and its exit status is discarded.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
    }
    return true;
}

void ChildProcess::stop() {
    if (m_pid > 0)
        Terminate(m_pid);
    m_pid = -1;
}

// --- /proc ----------------------------------------------------------------------

long ThreadStatusSum(pid_t pid, const std::string& key, std::vector<std::pair<std::string, long>>* perThread) {
    // Each entry under task is one thread, and "." and ".." are skipped. A thread that has
    // vanished, or whose status file lacks "key:", is skipped. -1 means only that the task folder
    // could not be opened, so a sum of 0 is possible.
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    long sum = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream status(task + "/status");
        std::string line;
        long value = -1;
        while (std::getline(status, line))
            if (line.compare(0, key.size() + 1, key + ":") == 0)
                value = std::stol(line.substr(key.size() + 1));
        if (value < 0)
            continue;
        sum += value;
        if (perThread) {
            std::ifstream comm(task + "/comm");
            std::string name;
            std::getline(comm, name);
            // Each entry is named as the thread's name followed by its id in brackets.
            perThread->emplace_back(name + " (" + entry->d_name + ")", value);
        }
    }
    closedir(dir);
    return sum;
}
