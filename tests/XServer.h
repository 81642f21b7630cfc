#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A private X server for the tests that run the real program: Xvfb on a
// display it chooses itself, and the X tools that look at its windows.
// Without a window manager, top-level windows are children of the root
// window and nothing gives a new window the focus.
class XServer {
public:
    XServer() = default;
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts the server and waits until it takes clients. Returns why it
    // could not; empty on success.
    QString start();
    QString display() const { return m_display; }

    // Runs an X tool (xwininfo, xdotool) against this server; its standard
    // output, trimmed. exitCode is -1 when the tool crashed or hung.
    QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) const;
    // What a top-level window says it is: the main window is a normal
    // window, a message box a dialog (which may carry the same title).
    enum class Kind { Any, Normal, Dialog };
    // The viewable top-level windows titled exactly so, as decimal ids; with
    // a process id, only the windows that process made; with a kind, only
    // windows of that kind.
    QStringList windowsNamed(const QString& title, qint64 pid = 0, Kind kind = Kind::Any) const;
    // The window holding the input focus; empty for none or the root.
    QString focusedWindow() const;
    // Gives a window the input focus and types keys into it (xdotool names:
    // "Return", "alt+g").
    void typeInto(const QString& window, const QStringList& keys) const;

private:
    QProcess m_server;
    QString m_display;
};

// What one start of the real program reads, in a folder of its own: the
// program's settings (its installation folder recorded, the About dialog
// off, and any lines given), a runtime folder of its own so its lock meets
// no other copy, an installation folder and a data folder for its record.
// Removed on destruction.
class ProgramSandbox {
public:
    // settingsLines are added to the program's settings, one "Name=value"
    // a line.
    explicit ProgramSandbox(const QByteArray& settingsLines = QByteArray());
    ProgramSandbox(const ProgramSandbox&) = delete;
    ProgramSandbox& operator=(const ProgramSandbox&) = delete;

    // Why the sandbox could not be made; empty when it was.
    const QString& failure() const { return m_failure; }
    QString path() const { return m_root.path(); }
    // variables with the settings, runtime and data folders set to the
    // sandbox's.
    QProcessEnvironment environment(QProcessEnvironment variables = QProcessEnvironment()) const;

private:
    QTemporaryDir m_root;
    QString m_failure;
};

// Copies of the real program (the environment variable QUAVELET_BINARY
// names it) on one X server. Copies still running when this is destroyed are
// killed.
class ProgramCopies {
public:
    explicit ProgramCopies(const XServer& server);
    ~ProgramCopies();
    ProgramCopies(const ProgramCopies&) = delete;
    ProgramCopies& operator=(const ProgramCopies&) = delete;

    // Why copies cannot be started; empty when they can.
    static QString unavailable();

    // Starts a copy with the test's environment plus these variables.
    // launcher, when given, is a command the program is run through (one
    // that changes the user, say); arguments go on the program's command line.
    QProcess* start(const QProcessEnvironment& variables, const QString& workingDirectory = QString(),
                    const QStringList& launcher = QStringList(), const QStringList& arguments = QStringList());
    int running() const;
    void killAll();

private:
    const XServer& m_server;
    std::vector<std::unique_ptr<QProcess>> m_copies;
};
