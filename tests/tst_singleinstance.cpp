#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLocalSocket>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The one-copy rule within one process: two SingleInstance objects on one
// folder behave like two copies of the program.
class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void secondCopyBringsFirstForward();
    void lockLeftByDeadCopyIsCleared();
    void lockNamingNoHolder_data();
    void lockNamingNoHolder();
    void lockThatCannotBeCreatedMeansRunning();
    void secondCopyTakesOverWhenFirstEnds();
    void privateFolder_data();
    void privateFolder();
    void fallbackFolder_data();
    void fallbackFolder();
    void foreignLockNotBelieved_data();
    void foreignLockNotBelieved();
    void foreignSocketNotBelieved();
    void pipeInPlaceOfLock();
    void badPeersAreDropped_data();
    void badPeersAreDropped();
    void realCopyWaitsBehindSilentPeers();

private:
    std::unique_ptr<SingleInstance> copy() {
        auto instance = std::make_unique<SingleInstance>(m_folder->path(), QStringLiteral("QV32"), Message);
        connect(instance.get(), &SingleInstance::activationRequested, this, [this] { ++m_activations; });
        return instance;
    }
    static const QString Message;

    std::unique_ptr<QTemporaryDir> m_folder;
    int m_activations = 0;
};

const QString TestSingleInstance::Message = QStringLiteral("Check for Quavelet instance");

void TestSingleInstance::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_activations = 0;
}

void TestSingleInstance::cleanup() { m_folder.reset(); }

void TestSingleInstance::secondCopyBringsFirstForward() {
    auto first = copy();
    QVERIFY(first->claim());
    auto second = copy();
    QVERIFY(!second->claim());
    QVERIFY(second->notifyRunningCopy(std::chrono::seconds(3)));
    QVERIFY(!second->claimed());
    // The activation arrives through the event loop, once.
    QCOMPARE(m_activations, 0);
    QTRY_COMPARE(m_activations, 1);
    QTest::qWait(50);
    QCOMPARE(m_activations, 1);
}

// A copy killed with SIGKILL leaves its lock file and its socket behind.
void TestSingleInstance::lockLeftByDeadCopyIsCleared() {
    // The pid of a process that has ended.
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(sleeper.waitForStarted(5000));
    const qint64 pid = sleeper.processId();
    sleeper.kill();
    QVERIFY(sleeper.waitForFinished(5000));

    auto probe = copy();
    QFile lock(probe->lockFileName());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nquavelet\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(probe->serverName());
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    QVERIFY(probe->claim());
    auto second = copy();
    QVERIFY(!second->claim());
    QVERIFY(second->notifyRunningCopy(std::chrono::seconds(3)));
    QTRY_COMPARE(m_activations, 1);
}

void TestSingleInstance::lockNamingNoHolder_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("age");            // seconds since the file was written; negative: in the future
    QTest::addColumn<bool>("heldByLiveCopy"); // the file of a running copy, damaged under it
    QTest::addColumn<bool>("claimedAtOnce");

    const QByteArray garbage("\x01\x02 not a lock \xff\n", 17);
    // The holder died between creating the file and writing it.
    QTest::newRow("empty, left long ago") << QByteArray() << 3600 << false << true;
    QTest::newRow("garbage, left long ago") << garbage << 3600 << false << true;
    QTest::newRow("clock set back since") << QByteArray() << -3600 << false << true;
    // A holder may be writing it at this moment: it gets its time.
    QTest::newRow("empty, just written") << QByteArray() << 0 << false << false;
    QTest::newRow("damaged under a living copy") << garbage << 3600 << true << false;
}

// A lock file that names no holder does not keep later copies out for good;
// the lock of a living copy is never taken from it.
void TestSingleInstance::lockNamingNoHolder() {
    QFETCH(QByteArray, content);
    QFETCH(int, age);
    QFETCH(bool, heldByLiveCopy);
    QFETCH(bool, claimedAtOnce);

    std::unique_ptr<SingleInstance> holder;
    if (heldByLiveCopy) {
        holder = copy();
        QVERIFY(holder->claim());
    }
    auto later = copy();
    QFile lock(later->lockFileName());
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(lock.write(content), content.size());
    QVERIFY(lock.flush());
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    lock.close();

    QCOMPARE(later->claim(), claimedAtOnce);
    if (claimedAtOnce)
        return;
    const bool told = later->notifyRunningCopy(SingleInstance::UnnamedLockGrace + std::chrono::seconds(3));
    QCOMPARE(told, heldByLiveCopy);
    QCOMPARE(later->claimed(), !heldByLiveCopy);
    if (heldByLiveCopy) {
        QVERIFY(QFile::exists(later->lockFileName()));
        QTRY_COMPARE(m_activations, 1);
    }
}

void TestSingleInstance::lockThatCannotBeCreatedMeansRunning() {
    SingleInstance nowhere(m_folder->path() + QStringLiteral("/missing/folder"), QStringLiteral("QV32"), Message);
    QVERIFY(!nowhere.claim());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!nowhere.notifyRunningCopy(std::chrono::milliseconds(600)));
    QVERIFY2(clock.elapsed() < 3000, "a copy that reaches nobody still ends soon");
    QVERIFY(!nowhere.claimed());
}

void TestSingleInstance::secondCopyTakesOverWhenFirstEnds() {
    auto first = copy();
    QVERIFY(first->claim());
    auto second = copy();
    QVERIFY(!second->claim());
    first.reset();
    QVERIFY(!second->notifyRunningCopy(std::chrono::seconds(2)));
    QVERIFY(second->claimed());
    auto third = copy();
    QVERIFY(!third->claim());
    QVERIFY(third->notifyRunningCopy(std::chrono::seconds(3)));
    QTRY_COMPARE(m_activations, 1);
}

void TestSingleInstance::privateFolder_data() {
    QTest::addColumn<QString>("kind"); // "folder", "link" (to a private folder), "file"
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("usable");
    QTest::newRow("own, 0700") << "folder" << 0700 << false << true;
    QTest::newRow("own, readable by others (0755)") << "folder" << 0755 << false << false;
    QTest::newRow("own, open to everyone (0777)") << "folder" << 0777 << false << false;
    QTest::newRow("own, open with the sticky bit (01777)") << "folder" << 01777 << false << false;
    QTest::newRow("another user's, 0700") << "folder" << 0700 << true << false;
    QTest::newRow("a link to a private folder") << "link" << 0700 << false << false;
    QTest::newRow("a file") << "file" << 0700 << false << false;
}

// Only a folder of the user's own that no one else may enter holds the lock.
void TestSingleInstance::privateFolder() {
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, usable);
    const passwd* nobody = ::getpwnam("nobody");
    if (otherOwner && (::geteuid() != 0 || !nobody))
        QSKIP("only root can give a folder to another user");

    const QString real = m_folder->filePath(QStringLiteral("real"));
    const QString path = kind == QLatin1String("link") ? m_folder->filePath(QStringLiteral("link")) : real;
    if (kind == QLatin1String("file")) {
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkdir(real));
    }
    QCOMPARE(::chmod(QFile::encodeName(real).constData(), mode_t(mode)), 0);
    if (otherOwner)
        QCOMPARE(::chown(QFile::encodeName(real).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(real, path));
    QCOMPARE(SingleInstance::isPrivateFolder(path), usable);
}

void TestSingleInstance::fallbackFolder_data() {
    QTest::addColumn<int>("existing"); // mode of a fallback folder already there; -1: none
    QTest::addColumn<bool>("usable");
    QTest::newRow("made here") << -1 << true;
    QTest::newRow("found private") << 0700 << true;
    QTest::newRow("found open to everyone") << 0777 << false;
    QTest::newRow("found readable by others") << 0755 << false;
}

// Without a runtime folder the lock goes to a folder in the temp folder,
// made private to the user; one found in another state is used only as it
// is, never changed, and named when it is refused.
void TestSingleInstance::fallbackFolder() {
    QFETCH(int, existing);
    QFETCH(bool, usable);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temp = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", temp);
    });
    // A runtime folder that is a file, and one that Qt would make in the temp
    // folder in its place that it will not use either.
    const QString file = m_folder->filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file));
    qputenv("TMPDIR", QFile::encodeName(m_folder->path()));
    const QString qtFolder = m_folder->filePath(QStringLiteral("runtime-") +
                                                QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
    QVERIFY(QDir().mkdir(qtFolder));
    QCOMPARE(::chmod(QFile::encodeName(qtFolder).constData(), 0777), 0);

    const QString fallback = m_folder->filePath(QStringLiteral("quavelet-%1").arg(::getuid()));
    if (existing != -1) {
        QVERIFY(QDir().mkdir(fallback));
        QCOMPARE(::chmod(QFile::encodeName(fallback).constData(), mode_t(existing)), 0);
    }
    const SingleInstance::Folder chosen = SingleInstance::defaultFolder();
    QCOMPARE(chosen.folder, usable ? fallback : QString());
    QCOMPARE(chosen.refused, usable ? QString() : fallback);
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(fallback).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), existing == -1 ? 0700 : existing);
    SingleInstance instance(QStringLiteral("QV32"), Message);
    QCOMPARE(instance.refusedFolder(), chosen.refused);
    QCOMPARE(instance.claim(), usable);
}

void TestSingleInstance::foreignLockNotBelieved_data() {
    QTest::addColumn<bool>("otherOwner");
    QTest::newRow("the user's own: believed") << false;
    QTest::newRow("another user's: not believed") << true;
}

// A named pipe in place of the lock file would hold the program up when the
// lock reads it; it is no lock and is cleared.
void TestSingleInstance::pipeInPlaceOfLock() {
    auto later = copy();
    QCOMPARE(::mkfifo(QFile::encodeName(later->lockFileName()).constData(), 0600), 0);
    QVERIFY(later->claim());
    QVERIFY(QFileInfo(later->lockFileName()).isFile());
}

// A lock file naming a live holder of the program's name keeps later copies
// out only when it is the user's own.
void TestSingleInstance::foreignLockNotBelieved() {
    QFETCH(bool, otherOwner);
    const passwd* nobody = ::getpwnam("nobody");
    if (otherOwner && (::geteuid() != 0 || !nobody))
        QSKIP("only root can give a file to another user");
    auto later = copy();
    QFile lock(later->lockFileName());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // This very process: alive, and of the name in the file.
    lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
               QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n');
    lock.close();
    if (otherOwner)
        QCOMPARE(::chown(QFile::encodeName(later->lockFileName()).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    QCOMPARE(later->claim(), otherOwner);
}

// A running copy's socket swapped for another user's: a later copy does not
// hand its message to it.
void TestSingleInstance::foreignSocketNotBelieved() {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        QSKIP("only root can give a socket to another user");
    auto first = copy();
    QVERIFY(first->claim());
    QCOMPARE(::chown(QFile::encodeName(first->serverName()).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    auto second = copy();
    QVERIFY(!second->claim());
    QVERIFY(!second->notifyRunningCopy(std::chrono::milliseconds(600)));
    QTest::qWait(50);
    QCOMPARE(m_activations, 0);
}

void TestSingleInstance::badPeersAreDropped_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("garbage") << QByteArray("\x01\x02garbage\xff\n");
    QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'C');
    QTest::newRow("message cut short") << Message.toUtf8().left(10);
    QTest::newRow("connects and never writes") << QByteArray();
}

// Whatever a peer sends, or does not send, the server drops it within its
// timeout without an activation, and still answers the next real copy.
void TestSingleInstance::badPeersAreDropped() {
    QFETCH(QByteArray, sent);
    auto first = copy();
    QVERIFY(first->claim());

    QLocalSocket peer;
    peer.connectToServer(first->serverName());
    QVERIFY(peer.waitForConnected(2000));
    peer.write(sent);
    const int deadline = int(SingleInstance::PeerTimeout.count()) + 3000;
    QTRY_VERIFY_WITH_TIMEOUT(peer.state() == QLocalSocket::UnconnectedState, deadline);
    QCOMPARE(m_activations, 0);

    auto second = copy();
    QVERIFY(second->notifyRunningCopy(std::chrono::seconds(3)));
    QTRY_COMPARE(m_activations, 1);
}

// More silent peers than are served at once: a real copy behind them has
// written its message and gone; it is read once a place is free.
void TestSingleInstance::realCopyWaitsBehindSilentPeers() {
    auto first = copy();
    QVERIFY(first->claim());
    std::vector<std::unique_ptr<QLocalSocket>> crowd;
    for (int i = 0; i < SingleInstance::MaxPendingPeers + 1; ++i) {
        auto& peer = crowd.emplace_back(std::make_unique<QLocalSocket>());
        peer->connectToServer(first->serverName());
        QVERIFY(peer->waitForConnected(2000));
    }
    QCoreApplication::processEvents();

    auto second = copy();
    QVERIFY(second->notifyRunningCopy(std::chrono::seconds(3)));
    second.reset();
    const int deadline = 2 * int(SingleInstance::PeerTimeout.count()) + 3000;
    QTRY_COMPARE_WITH_TIMEOUT(m_activations, 1, deadline);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
