#include "Header.h"
#include "window/Main.h"
#include "StartupError.h"
#include "TestSupport.h"
#include "help/HelpEngine.h"
#include "window/Devices.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/stat.h>

// The settings store and the module start and end steps that read and write
// it, each test with a settings folder of its own.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstStartExplainsAndCreatesKey();
    void locateInstallDir_data();
    void locateInstallDir();
    void ownInstallation_data();
    void ownInstallation();
    void ownInstallationKeepsDamagedFile();
    void splashScreen_data();
    void splashScreen();
    void savingKeepsEverythingElse();
    void damagedFileLeftAlone_data();
    void damagedFileLeftAlone();
    void preferenceSavedInItsOwnLine_data();
    void preferenceSavedInItsOwnLine();
    void notARegularFile_data();
    void notARegularFile();
    void uncreatableProgramKey();
    void quickEditsReadBack();

private:
    QString programFile() const { return m_config->path() + QStringLiteral("/Oblimo Software/Quavelet.conf"); }
    QString makerFile() const { return m_config->path() + QStringLiteral("/Oblimo Software.conf"); }
    // "@" in a stored value stands for the test's scratch folder.
    QString scratch(QString text) const { return text.replace(u'@', m_scratch->path()); }
    void writeProgramKey(const QByteArray& text) const;
    void writeMakerKey(const QByteArray& text) const;
    QByteArray programKeyBytes() const;

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_scratch;
    Services services() { return {*m_boxes, m_help, m_random, m_modules, m_settings, m_startup, m_devices}; }

    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    RecordingHelp m_help;
    RandomSource m_random;
    ModuleLoader m_modules{QString()};
    ProgramSettings m_settings;
    StartupState m_startup;
    Devices m_devices{m_modules};
};

namespace {
const QString FirstMessage = QStringLiteral(
    "Unable to locate name of installation folder under registry entry "
    "\"Software\\Oblimo Software\\Quavelet\\Directory\". Please re-install and try again.");

// The message when the folder is unknown because a settings file could not
// be read.
QString unreadableMessage(const QString& path) {
    return QStringLiteral("The settings file \"%1\" could not be read, so the installation folder of Quavelet is "
                          "not known. It was left as it was. Correct or remove it, then start Quavelet again.")
        .arg(path);
}

QString secondMessage(const QString& folder) {
    return QStringLiteral("Unable to locate installation folder \"") + folder +
           QStringLiteral("\". Please re-install and try again.");
}

void writeFile(const QString& name, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestSettings::init() {
    m_config = std::make_unique<QTemporaryDir>();
    m_scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid() && m_scratch->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_startup.InstallDir.clear();
    m_help.setHelpFile(QString());
    m_startup.StartupFailed = false;
    m_settings.ShowSplash = true;
}

void TestSettings::cleanup() {
    m_settings.Registry.reset();
    m_boxes.reset();
}

void TestSettings::writeProgramKey(const QByteArray& text) const { writeFile(programFile(), text); }
void TestSettings::writeMakerKey(const QByteArray& text) const { writeFile(makerFile(), text); }
QByteArray TestSettings::programKeyBytes() const { return readFile(programFile()); }

void TestSettings::firstStartExplainsAndCreatesKey() {
    MainModuleStart(services());
    QCOMPARE(m_boxes->plains, QStringList{FirstMessage});
    QVERIFY(m_startup.StartupFailed);
    QVERIFY(m_startup.InstallDir.isEmpty());
    QVERIFY(QFileInfo(programFile()).isFile());
    QVERIFY2(!QFileInfo::exists(makerFile()), "the maker's key is never created");

    MainModuleEnd(m_settings);
    QVERIFY(!m_settings.Registry);
    QSettings stored(programFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("SplashScreen")).toString(), QStringLiteral("1"));
}

void TestSettings::locateInstallDir_data() {
    QTest::addColumn<QString>("directory");   // stored "Directory"; null: none
    QTest::addColumn<QString>("devHome");     // stored "DevHome"; null: no maker's key
    QTest::addColumn<QStringList>("folders"); // folders that exist
    QTest::addColumn<QString>("installDir");  // expected; null when it fails
    QTest::addColumn<QString>("message");     // expected message; null when it succeeds

    const QString none;
    QTest::newRow("folder exists") << "@/app" << none << QStringList{"@/app"} << "@/app/" << none;
    QTest::newRow("trailing separator kept single")
        << "@/app/" << none << QStringList{"@/app"} << "@/app/" << none;
    QTest::newRow("missing folder, no DevHome")
        << "@/gone" << none << QStringList{} << none << secondMessage("@/gone");
    QTest::newRow("missing folder, DevHome has it")
        << "@/gone" << "@/dev" << QStringList{"@/dev/quavelet"} << "@/dev/quavelet/" << none;
    QTest::newRow("missing folder, DevHome lacks it")
        << "@/gone" << "@/dev" << QStringList{"@/dev"} << none << secondMessage("@/dev/quavelet");
    QTest::newRow("no Directory, DevHome has it")
        << none << "@/dev" << QStringList{"@/dev/quavelet"} << "@/dev/quavelet/" << none;
    QTest::newRow("no Directory, empty DevHome") << none << "" << QStringList{} << none << FirstMessage;
    QTest::newRow("Directory names a file") << "@/file" << none << QStringList{} << none << secondMessage("@/file");
    // An unquoted comma makes the value a list: another type, read as empty.
    QTest::newRow("Directory of another type") << "@/a, @/b" << none << QStringList{"@/a"} << none << FirstMessage;
}

void TestSettings::locateInstallDir() {
    QFETCH(QString, directory);
    QFETCH(QString, devHome);
    QFETCH(QStringList, folders);
    QFETCH(QString, installDir);
    QFETCH(QString, message);

    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(scratch(folder)));
    writeFile(scratch(QStringLiteral("@/file")), "not a folder");
    if (!directory.isNull())
        writeProgramKey("[General]\nDirectory=" + scratch(directory).toUtf8() + "\n");
    if (!devHome.isNull())
        writeMakerKey("[General]\nDevHome=" + scratch(devHome).toUtf8() + "\n");

    MainModuleStart(services());
    if (message.isNull()) {
        QCOMPARE(m_boxes->plains, QStringList{});
        QVERIFY(!m_startup.StartupFailed);
        QCOMPARE(m_startup.InstallDir, scratch(installDir));
        QCOMPARE(m_help.helpFile(), scratch(installDir) + QStringLiteral("quavelet.html"));
    } else {
        QCOMPARE(m_boxes->plains, QStringList{scratch(message)});
        QVERIFY(m_startup.StartupFailed);
        QVERIFY(m_help.helpFile().isEmpty());
    }
    MainModuleEnd(m_settings);
}

void TestSettings::ownInstallation_data() {
    QTest::addColumn<QString>("directory"); // stored "Directory"; null: none
    QTest::addColumn<QString>("devHome");   // stored "DevHome"; null: no maker's key
    QTest::addColumn<QStringList>("files"); // files made (folders on the way too)
    QTest::addColumn<QString>("installDir");
    QTest::addColumn<QString>("recorded"); // "Directory" afterwards; null: none
    QTest::addColumn<QString>("message");

    const QString none;
    const QString help = QStringLiteral("@/own/quavelet.html");
    QTest::newRow("first start records the own folder")
        << none << none << QStringList{help} << "@/own/" << "@/own/" << none;
    QTest::newRow("recorded folder gone: the own folder replaces it")
        << "@/gone" << none << QStringList{help} << "@/own/" << "@/own/" << none;
    QTest::newRow("recorded folder exists: used as it is")
        << "@/app" << none << QStringList{help, "@/app/x"} << "@/app/" << "@/app" << none;
    QTest::newRow("DevHome before the own folder, nothing recorded")
        << none << "@/dev" << QStringList{help, "@/dev/quavelet/x"} << "@/dev/quavelet/" << none << none;
    QTest::newRow("DevHome lacks the folder: the own folder")
        << "@/gone" << "@/dev" << QStringList{help} << "@/own/" << "@/own/" << none;
    QTest::newRow("own folder without the help file")
        << none << none << QStringList{"@/own/other.html"} << none << none << FirstMessage;
    QTest::newRow("own folder without the help file, recorded folder gone")
        << "@/gone" << none << QStringList{"@/own/other.html"} << none << "@/gone" << secondMessage("@/gone");
    QTest::newRow("help file is a folder")
        << none << none << QStringList{"@/own/quavelet.html/x"} << none << none << FirstMessage;
}

// An installed copy whose settings name no folder runs from its own
// installation and records it; the messages remain for a copy that has
// neither.
void TestSettings::ownInstallation() {
    QFETCH(QString, directory);
    QFETCH(QString, devHome);
    QFETCH(QStringList, files);
    QFETCH(QString, installDir);
    QFETCH(QString, recorded);
    QFETCH(QString, message);

    for (const QString& file : files)
        writeFile(scratch(file), "x");
    writeProgramKey(directory.isNull() ? QByteArray("[General]\nSplashScreen=0\n")
                                       : "[General]\nDirectory=" + scratch(directory).toUtf8() + "\nSplashScreen=0\n");
    if (!devHome.isNull())
        writeMakerKey("[General]\nDevHome=" + scratch(devHome).toUtf8() + "\n");

    m_settings.Registry.emplace();
    QString error;
    try {
        LocateInstallDir(m_settings, m_startup, scratch(QStringLiteral("@/own/")));
    } catch (const StartupError& failure) {
        error = failure.message();
    }
    QCOMPARE(error, message.isNull() ? QString() : scratch(message));
    if (message.isNull())
        QCOMPARE(m_startup.InstallDir, scratch(installDir));

    QSettings stored(programFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Directory")).toString(), recorded.isNull() ? QString() : scratch(recorded));
    QCOMPARE(stored.value(QStringLiteral("SplashScreen")).toString(), QStringLiteral("0"));
}

// A settings file that cannot be rewritten safely is never written over for
// the record; the program still runs from its own folder.
void TestSettings::ownInstallationKeepsDamagedFile() {
    const QByteArray damaged("[General]\nSplashScreen=0\nDirec");
    writeProgramKey(damaged);
    writeFile(m_scratch->path() + QStringLiteral("/own/quavelet.html"), "x");

    m_settings.Registry.emplace();
    LocateInstallDir(m_settings, m_startup, m_scratch->path() + QStringLiteral("/own/"));
    QCOMPARE(m_startup.InstallDir, m_scratch->path() + QStringLiteral("/own/"));
    QCOMPARE(programKeyBytes(), damaged);
}

void TestSettings::splashScreen_data() {
    QTest::addColumn<QByteArray>("line"); // the stored line; empty: none
    QTest::addColumn<bool>("showSplash");
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("0") << QByteArray("SplashScreen=0") << false;
    QTest::newRow("1") << QByteArray("SplashScreen=1") << true;
    QTest::newRow("any other integer") << QByteArray("SplashScreen=-7") << true;
    QTest::newRow("signed zero") << QByteArray("SplashScreen=+0") << false;
    QTest::newRow("text") << QByteArray("SplashScreen=no") << true;
    QTest::newRow("hexadecimal") << QByteArray("SplashScreen=0x0") << true;
    QTest::newRow("zero with a space") << QByteArray("SplashScreen=\"0 \"") << true;
    QTest::newRow("zero with a final newline") << QByteArray("SplashScreen=0\\n") << true;
    QTest::newRow("beyond 32 bits") << QByteArray("SplashScreen=4294967296") << true;
    QTest::newRow("a list") << QByteArray("SplashScreen=0, 0") << true;
}

// The stored preference is read strictly, and the end of the program writes
// back exactly what was read (or 1) when nothing changed it.
void TestSettings::splashScreen() {
    QFETCH(QByteArray, line);
    QFETCH(bool, showSplash);
    QVERIFY(QDir().mkpath(m_scratch->path() + QStringLiteral("/app")));
    writeProgramKey("[General]\nDirectory=" + m_scratch->path().toUtf8() + "/app\n" + line + "\n");

    MainModuleStart(services());
    QVERIFY(!m_startup.StartupFailed);
    QCOMPARE(m_settings.ShowSplash, showSplash);
    MainModuleEnd(m_settings);

    QSettings stored(programFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("SplashScreen")).toString(), showSplash ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestSettings::savingKeepsEverythingElse() {
    writeProgramKey("[General]\nDirectory=\"/opt/a, b/\"\nNote=kept\n\n[Window]\nLeft=12\n");
    m_settings.Registry.emplace();
    m_settings.ShowSplash = false;
    SaveSettings(m_settings);

    QSettings stored(programFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Directory")).toString(), QStringLiteral("/opt/a, b/"));
    QCOMPARE(stored.value(QStringLiteral("Note")).toString(), QStringLiteral("kept"));
    QCOMPARE(stored.value(QStringLiteral("Window/Left")).toString(), QStringLiteral("12"));
    QCOMPARE(stored.value(QStringLiteral("SplashScreen")).toString(), QStringLiteral("0"));

    // And the next start reads the preference back.
    m_settings.ShowSplash = true;
    LoadSettings(m_settings);
    QCOMPARE(m_settings.ShowSplash, false);
}

void TestSettings::damagedFileLeftAlone_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\x00\x01garbage SplashScreen=0\x00", 33);
    QTest::newRow("unterminated section") << QByteArray("[Quavelet\nSplashScreen=0\n");
    QTest::newRow("truncated line") << QByteArray("[General]\nSplashScreen=0\nDirec");
    QTest::newRow("truncated quoted value") << QByteArray("[General]\nSplashScreen=0\nDirectory=\"/opt/qu");
    QTest::newRow("not UTF-8") << QByteArray("[General]\nSplashScreen=0\nName=\xff\xfe\n");
    QTest::newRow("continued line") << QByteArray("[General]\nSplash\\\nScreen=0\n");
}

// A file the store cannot understand starts the program with the defaults
// and is never written over: not at the start (the key is not re-created),
// not at the end.
void TestSettings::damagedFileLeftAlone() {
    QFETCH(QByteArray, text);
    writeProgramKey(text);

    MainModuleStart(services());
    QVERIFY(m_settings.ShowSplash);
    QCOMPARE(m_boxes->plains, QStringList{unreadableMessage(programFile())});
    m_settings.ShowSplash = false;
    MainModuleEnd(m_settings);
    QCOMPARE(programKeyBytes(), text);
}

void TestSettings::preferenceSavedInItsOwnLine_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // with the preference turned off
    QTest::newRow("comment line") << QByteArray("; mine\n[General]\nSplashScreen=1\n")
                                  << QByteArray("; mine\n[General]\nSplashScreen=0\n");
    QTest::newRow("comment after a value")
        << QByteArray("[General]\nSplashScreen=1\nNote=kept ; why\n")
        << QByteArray("[General]\nSplashScreen=0\nNote=kept ; why\n");
    QTest::newRow("semicolon in a value") << QByteArray("[General]\nPath=/opt/a;b\nSplashScreen=1\n")
                                          << QByteArray("[General]\nPath=/opt/a;b\nSplashScreen=0\n");
    QTest::newRow("spacing and a comment of its own")
        << QByteArray("[General]\n  SplashScreen =  \"1\"\t; on\n") << QByteArray("[General]\n  SplashScreen =  0\t; on\n");
    QTest::newRow("missing: added to its section")
        << QByteArray("[Window]\nLeft=1\n\n[general]\n; why\nNote=a;b\n\n[Other]\nTop=2\n")
        << QByteArray("[Window]\nLeft=1\n\n[general]\n; why\nNote=a;b\nSplashScreen=0\n\n[Other]\nTop=2\n");
    QTest::newRow("missing, values before any section")
        << QByteArray("Note=1 ; mine\n[Window]\nLeft=1\n") << QByteArray("Note=1 ; mine\nSplashScreen=0\n[Window]\nLeft=1\n");
    QTest::newRow("missing, last line without a newline")
        << QByteArray("[General]\nNote=a;b") << QByteArray("[General]\nNote=a;b\nSplashScreen=0\n");
    QTest::newRow("missing, no section of its own")
        << QByteArray("; mine\n[Window]\nLeft=1") << QByteArray("[General]\nSplashScreen=0\n; mine\n[Window]\nLeft=1");
    QTest::newRow("its section last, without a final newline")
        << QByteArray("[Window]\nLeft=1\n[General]") << QByteArray("[Window]\nLeft=1\n[General]\nSplashScreen=0\n");
    QTest::newRow("other sections' value of that name")
        << QByteArray("[Window]\nSplashScreen=1\n[General]\nSplashScreen=1\n")
        << QByteArray("[Window]\nSplashScreen=1\n[General]\nSplashScreen=0\n");
    QTest::newRow("before any section, Windows line ends")
        << QByteArray("\xEF\xBB\xBFSplashScreen=1\r\n; mine\r\n[Window]\r\nLeft=1\r\n")
        << QByteArray("\xEF\xBB\xBFSplashScreen=0\r\n; mine\r\n[Window]\r\nLeft=1\r\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray("[General]\nSplashScreen=0\n");
}

// Unticking the start-up box is stored even where QSettings could not
// rewrite the file whole: the one value is set in its own line (or added to
// its section), every other byte stays, and the next start reads it back.
void TestSettings::preferenceSavedInItsOwnLine() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeProgramKey(before);

    MainModuleStart(services());
    m_settings.ShowSplash = false;
    MainModuleEnd(m_settings);
    QCOMPARE(programKeyBytes(), after);

    // Read back from a copy: QSettings keeps the files it has read in a
    // cache of its own, which a file edited in the same millisecond fools.
    const QString copy = m_scratch->path() + QStringLiteral("/copy/Oblimo Software/Quavelet.conf");
    writeFile(copy, after);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_scratch->path() + QStringLiteral("/copy")));
    m_settings.ShowSplash = true;
    m_settings.Registry.emplace();
    LoadSettings(m_settings);
    QCOMPARE(m_settings.ShowSplash, false);
}

void TestSettings::notARegularFile_data() {
    QTest::addColumn<QString>("path");     // where something else lies; "@" the configuration folder
    QTest::addColumn<QString>("kind");     // what: "pipe", "folder", "file", "loop", "device", "dangling"
    QTest::addColumn<bool>("directory");   // the program's key holds a good "Directory"
    QTest::addColumn<QString>("named");    // the path the message names; null: the program starts

    const QString program = QStringLiteral("@/Oblimo Software/Quavelet.conf");
    const QString maker = QStringLiteral("@/Oblimo Software.conf");
    const QString none;
    QTest::newRow("program's file a named pipe") << program << "pipe" << false << program;
    QTest::newRow("program's file a folder") << program << "folder" << false << program;
    QTest::newRow("program's file a device") << program << "device" << false << program;
    QTest::newRow("program's file a loop of links") << program << "loop" << false << program;
    QTest::newRow("program's file a link to nothing") << program << "dangling" << false << program;
    QTest::newRow("maker's folder a file") << "@/Oblimo Software" << "file" << false << "@/Oblimo Software";
    QTest::newRow("configuration folder a file") << "@" << "file" << false << "@";
    // The maker's file only matters when the program's leaves the folder unknown.
    QTest::newRow("maker's file a named pipe, no Directory") << maker << "pipe" << false << maker;
    QTest::newRow("maker's file a named pipe, Directory found") << maker << "pipe" << true << none;
    QTest::newRow("maker's file a folder, Directory found") << maker << "folder" << true << none;
}

// Something other than a regular file where a settings file should be is
// never opened (a named pipe would hold the program up for good): it counts
// as a file that could not be read, is left as it was, and the message names
// it instead of asking to re-install.
void TestSettings::notARegularFile() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(bool, directory);
    QFETCH(QString, named);

    QVERIFY(QDir().mkpath(m_scratch->path() + QStringLiteral("/app")));
    if (directory)
        writeProgramKey("[General]\nDirectory=" + m_scratch->path().toUtf8() + "/app\nSplashScreen=0\n");
    const QString config = m_config->path();
    if (path == QStringLiteral("@")) {
        // The configuration folder itself, replaced by a file.
        m_config->remove();
        writeFile(config, "x");
    }
    path.replace(u'@', config);
    named.replace(u'@', config);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray encoded = QFile::encodeName(path);
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("loop"))
        QVERIFY(QFile::link(path, path));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(config + QStringLiteral("/nowhere"), path));
    else if (path != config)
        writeFile(path, "x");
    struct stat before {};
    QCOMPARE(::lstat(encoded.constData(), &before), 0);

    MainModuleStart(services());
    if (named.isNull()) {
        QCOMPARE(m_boxes->plains, QStringList{});
        QVERIFY(!m_startup.StartupFailed);
        QCOMPARE(m_settings.ShowSplash, false);
    } else {
        QCOMPARE(m_boxes->plains, QStringList{unreadableMessage(named)});
        QVERIFY(m_startup.StartupFailed);
        QVERIFY(m_settings.ShowSplash);
    }
    MainModuleEnd(m_settings);

    struct stat after {};
    QCOMPARE(::lstat(encoded.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    if (S_ISREG(after.st_mode))
        QCOMPARE(readFile(path), QByteArray("x"));
    if (path == config)
        QVERIFY(QFile::remove(config));
}

// When the program's key can be neither found nor created (here its folder
// would lie where not even root can make one), nothing is read or written
// and the first message tells the player what to do.
void TestSettings::uncreatableProgramKey() {
    qputenv("XDG_CONFIG_HOME", "/proc/quavelet-nowhere");
    SettingsStore store;
    QVERIFY(!store.openProgramKey());
    QVERIFY(!store.openMakerKey());
    MainModuleStart(services());
    QVERIFY(m_settings.ShowSplash);
    QCOMPARE(m_boxes->plains, QStringList{FirstMessage});
    MainModuleEnd(m_settings);
}

QTEST_MAIN(TestSettings)
// Values of one length written one right after the other, as a player who
// steps through a menu's entries writes them, each read back as written:
// within one tick of the file system's clock the file's size and time alone
// do not show that it changed.
void TestSettings::quickEditsReadBack() {
    writeProgramKey("[General]\nSecondsPerNote=12\n");
    SettingsStore store;
    for (int i = 0; i < 40; ++i) {
        const int seconds = i % 2 == 0 ? 20 : 30;
        QVERIFY(store.openProgramKey()->writeInteger(SettingsValue::SecondsPerNote, seconds));
        QCOMPARE(store.openProgramKey()->readInteger(SettingsValue::SecondsPerNote), std::optional<int>(seconds));
    }
}

#include "tst_settings.moc"
