#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one copy per user. The first copy holds the lock file
// "<name>.lock" and listens on the local socket "<name>.socket", both in the
// user's runtime folder; a later copy finds the lock taken, sends the
// activation message over the socket and ends. The lock belongs to the
// process: when it dies, even by SIGKILL, the next start clears the stale
// lock and socket. A lock file or socket of another user is never believed:
// no copy of this user's made it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance(const QString& name, const QString& message, QObject* parent = nullptr);
    // As above, in a folder of the caller's choice.
    SingleInstance(const QString& folder, const QString& name, const QString& message, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Where the lock lives: the user's runtime folder, or when that cannot
    // be used, a folder in the temp folder named after the user id, created
    // private to the user. Only a folder that is the user's own and open to
    // no one else is used; otherwise `folder` is empty and `refused` names
    // the last folder that was turned down.
    struct Folder {
        QString folder;
        QString refused;
    };
    static Folder defaultFolder();
    // Whether the folder is fit to hold the lock: a folder, not a link to
    // one, owned by this user, with access for this user alone.
    static bool isPrivateFolder(const QString& folder);

    // The folder that was turned down when no folder can hold the lock;
    // empty when there is one.
    const QString& refusedFolder() const { return m_refusedFolder; }

    // Takes the lock and starts listening: true when this is the one copy.
    // False when another copy holds the lock or the lock cannot be created
    // at all (then a copy is taken to be running).
    bool claim();
    // For a later copy: sends the message to the running copy, retrying until
    // the deadline while it is still starting up. Returns true when the
    // message was handed over. If the lock's holder has gone meanwhile, this
    // copy takes the lock instead and claimed() becomes true.
    bool notifyRunningCopy(std::chrono::milliseconds deadline = std::chrono::seconds(4));

    bool claimed() const { return m_claimed; }
    QString lockFileName() const;
    QString serverName() const;

    // Limits that keep a misbehaving peer from costing more than a little
    // memory and time: at most this many peers are served at once, each for
    // at most the timeout; the others wait their turn.
    static constexpr int MaxPendingPeers = 8;
    static constexpr std::chrono::milliseconds PeerTimeout{2000};
    // A lock file that names no holder counts as left by a dead copy once it
    // is this old; well within the time a later copy keeps trying.
    static constexpr std::chrono::milliseconds UnnamedLockGrace{1000};

Q_SIGNALS:
    // Another copy sent the message. Emitted from this copy's event loop,
    // never from inside the socket's own signal.
    void activationRequested();

private:
    SingleInstance(const Folder& folder, const QString& name, const QString& message, QObject* parent);
    bool tryLock();
    bool lockNamesNoHolder() const;
    bool listen();
    void acceptPeers();
    struct PeerState {
        QByteArray received;
        bool done = false; // answered or dropped
    };
    void readPeer(QLocalSocket* peer, PeerState& state);
    void dropPeer(QLocalSocket* peer, PeerState& state);

    QString m_folder;
    QString m_refusedFolder;
    QString m_name;
    QByteArray m_message;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_claimed = false;
    int m_openPeers = 0;
};
