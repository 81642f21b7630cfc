/*
 * Tests the help engine with the help file from the source assets and with small files written for
 * each case. Most tests make a QtHelpEngine, name a file with setHelpFile, send a command through
 * call, and then inspect the HelpWindow that window() returns. Its current section, first text
 * block and page text show which page or message is open. Some tests read the same file with
 * HelpFile to get the expected sections, titles and links. A recording engine checks the
 * HelpEngine interface by itself, and one test runs the program's start and end before checking
 * the help window's icon.
 */
#include "Header.h"
#include "window/Main.h"
#include "TestSupport.h"
#include "help/HelpBrowser.h"
#include "help/HelpEngine.h"
#include "help/HelpFile.h"
#include "help/HelpWindow.h"
#include "staff/Artwork.h"
#include "window/HelpTopics.h"
#include "window/Devices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

#include <sys/stat.h>

// Registers HelpCommand with the meta-type system, so it can be a QTest data column and be read
// with QFETCH in failuresAreExplained.
Q_DECLARE_METATYPE(HelpCommand)

// The real help engine with the real help file, and the seam tests use.
class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contextOpensTopic_data();
    void contextOpensTopic();
    void finderShowsContentsAndIndex();
    void helpOnHelpShowsUsingHelp();
    void failuresAreExplained_data();
    void failuresAreExplained();
    void helpFilesThatCannotBeShown_data();
    void helpFilesThatCannotBeShown();
    void pageResources_data();
    void pageResources();
    void fileThatAppearsLaterIsRead();
    void linksIndexAndHistory();
    void everyLanguageHasEveryPage_data();
    void everyLanguageHasEveryPage();
    void everyLinkLeadsToASection();
    void installedEngineReceivesCalls();
    void windowCarriesProgramIcon();
};

namespace {
// The folder macro and the file name are joined at compile time, by string literal concatenation.
const QString HelpPath = QStringLiteral(QUAVELET_SOURCE_ASSETS "/quavelet.html");

// Topic numbers the program asks for, with the title of the page they open.
const std::vector<std::pair<int, QString>> Topics = {
    {int(HelpTopic::Window), QStringLiteral("The Quavelet window")},
    {int(HelpTopic::OptionsToolbar), QStringLiteral("The options toolbar")},
    {int(HelpTopic::StaffAndRange), QStringLiteral("Staff and keyboard range options")},
    {int(HelpTopic::Level), QStringLiteral("Choosing a level")},
    {int(HelpTopic::HelpMenu), QStringLiteral("The Help menu")},
    {int(HelpTopic::NoteButtons), QStringLiteral("Note buttons")},
    {int(HelpTopic::Quiz), QStringLiteral("Beginning and ending a quiz")},
    {int(HelpTopic::Scoreboard), QStringLiteral("The score board")},
    {int(HelpTopic::Countdown), QStringLiteral("The countdown")},
    {int(HelpTopic::Guitar), QStringLiteral("Guitar frets")},
    {int(HelpTopic::Piano), QStringLiteral("Piano keys")},
    {int(HelpTopic::Keyboard), QStringLiteral("Using the keyboard")},
    {int(HelpTopic::Progress), QStringLiteral("Your progress")},
    {int(HelpTopic::TimePerNote), QStringLiteral("Time per note")},
    {int(HelpTopic::Zoom), QStringLiteral("Zoom and colours")},
    {int(HelpTopic::Sound), QStringLiteral("Hearing the note")},
    {int(HelpTopic::MidiKeyboard), QStringLiteral("Answering on a MIDI keyboard")},
    {int(HelpTopic::WeakNotes), QStringLiteral("Practising weak notes")},
    {int(HelpTopic::ReadingNotes), QStringLiteral("Reading notes")},
    {int(HelpTopic::Microphone), QStringLiteral("Answering through a microphone")},
    {int(HelpTopic::LanguageAndNames), QStringLiteral("Language and note names")},
};

// The first line of the page on show: a section's title or a message's heading.
QString heading(const HelpWindow* window) { return window->browser()->document()->firstBlock().text(); }

// Shows nothing. It only keeps the last path it was given and appends each call in the order it
// arrives, so a test can check what reaches an engine through a HelpEngine reference.
class RecordingHelpEngine : public HelpEngine {
public:
    void setHelpFile(const QString& path) override { file = path; }
    QString helpFile() const override { return file; }
    void call(HelpCommand command, int data) override { calls.emplace_back(command, data); }

    QString file;
    // Keeps every call, repeats included, as (command, data) pairs in the order of the calls.
    std::vector<std::pair<HelpCommand, int>> calls;
};
} // namespace

// Adds one row per Topics entry, named by its number, so a failing row reports the topic that
// failed.
void TestHelp::contextOpensTopic_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    for (const auto& [topic, title] : Topics)
        QTest::addRow("topic %d", topic) << topic << title;
}

void TestHelp::contextOpensTopic() {
    QFETCH(int, topic);
    QFETCH(QString, title);
    QtHelpEngine engine;
    engine.setHelpFile(HelpPath);
    engine.call(HelpCommand::Context, topic);

    HelpWindow* window = engine.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose)); // help never keeps the program running
    QCOMPARE(window->windowTitle(), QStringLiteral("Quavelet Help"));
    // The section id is "topic-" followed by the number passed to call; topic 16, for example,
    // gives "topic-16".
    QCOMPARE(window->currentSection(), QStringLiteral("topic-%1").arg(topic));
    QCOMPARE(heading(window), title);
}

void TestHelp::finderShowsContentsAndIndex() {
    QtHelpEngine engine;
    engine.setHelpFile(HelpPath);
    // A Context call opens a single page with the navigation hidden. The Finder call below must
    // show the navigation without moving to another page.
    engine.call(HelpCommand::Context, 16);
    HelpWindow* window = engine.window();
    QVERIFY(!window->navigationVisible());

    engine.call(HelpCommand::Finder, 0);
    QCOMPARE(engine.window(), window); // one window, reused
    QVERIFY(window->navigationVisible());
    QCOMPARE(window->currentSection(), QStringLiteral("topic-16")); // the page stays

    // Reads the file a second time by itself, so the window's contents list can be compared with
    // the file's own section order.
    HelpFile file;
    QCOMPARE(file.load(HelpPath), HelpFile::Status::Loaded);
    QStringList titles;
    QStringList ids;
    for (const HelpFile::Section& section : file.sections()) {
        titles << section.title;
        ids << section.id;
    }
    QCOMPARE(window->contentsTitles(), titles);
    // The file must have one section per topic plus the using-help section. An extra section or a
    // missing one changes the count.
    QCOMPARE(ids.size(), int(Topics.size()) + 1);
    for (const auto& [topic, title] : Topics)
        QVERIFY2(ids.contains(HelpFile::topicId(topic)), qPrintable(title));
    QVERIFY(ids.contains(HelpFile::usingHelpId()));

    // The index is alphabetical and leads to every section.
    const QStringList entries = window->visibleIndexEntries();
    // The comparison finds the first pair in which the earlier entry sorts after the later one,
    // ignoring case. Neighbours that differ only in case are not out of order.
    const auto outOfOrder = std::adjacent_find(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) > 0;
    });
    if (outOfOrder != entries.end())
        QFAIL(qPrintable(*outOfOrder + QStringLiteral(" comes too early")));
    // Every section id must be the target of at least one index entry, so the index reaches every
    // page.
    QStringList reached;
    for (const QString& entry : entries)
        reached << window->indexTarget(entry);
    for (const QString& id : ids)
        QVERIFY2(reached.contains(id), qPrintable(id));
}

// Data 0 is passed with HelpOnHelp. The page opened must be the "using-help" section.
void TestHelp::helpOnHelpShowsUsingHelp() {
    QtHelpEngine engine;
    engine.setHelpFile(HelpPath);
    engine.call(HelpCommand::HelpOnHelp, 0);
    QCOMPARE(engine.window()->currentSection(), QStringLiteral("using-help"));
    QCOMPARE(heading(engine.window()), QStringLiteral("Using help"));
}

void TestHelp::failuresAreExplained_data() {
    // A null string writes no file, so the path points at a file that does not exist.
    QTest::addColumn<QString>("content"); // written to the file unless null
    QTest::addColumn<bool>("named");      // whether the engine is given a path
    QTest::addColumn<HelpCommand>("command");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("message"); // %1: the file's path

    // The real help file is read once, so several rows can test bad topics and commands against a
    // file that loads.
    const QString real = [] {
        QFile file(HelpPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    // A well-formed file with one section and no using-help section, so HelpOnHelp fails even
    // though the file loads.
    const QString onlyTopic1 = QStringLiteral(
        "<html><body><section id=\"topic-1\" data-keywords=\"one\"><h2>One</h2></section></body></html>");

    QTest::newRow("missing file, topic") << QString() << true << HelpCommand::Context << 1
                                         << QStringLiteral("The help file %1 could not be found.");
    QTest::newRow("missing file, finder") << QString() << true << HelpCommand::Finder << 0
                                          << QStringLiteral("The help file %1 could not be found.");
    QTest::newRow("no file named") << QString() << false << HelpCommand::Context << 1
                                   << QStringLiteral("No help file has been named.");
    // The section and paragraph are never closed. The expected text has no full stop because the
    // message can go on with details.
    QTest::newRow("malformed file") << QStringLiteral("<html><body><section id=\"topic-1\"><p>open</body></html>")
                                    << true << HelpCommand::Context << 1
                                    << QStringLiteral("The help file %1 could not be read");
    // A file with no sections counts as unreadable, not as a file with nothing in it.
    QTest::newRow("file without sections") << QStringLiteral("<html><body><p>nothing</p></body></html>") << true
                                           << HelpCommand::Finder << 0
                                           << QStringLiteral("The help file %1 could not be read");
    QTest::newRow("missing topic") << real << true << HelpCommand::Context << 99
                                   << QStringLiteral("Help topic 99 is not in the help file.");
    QTest::newRow("topic 0") << real << true << HelpCommand::Context << 0
                             << QStringLiteral("Help topic 0 is not in the help file.");
    QTest::newRow("no using-help section") << onlyTopic1 << true << HelpCommand::HelpOnHelp << 0
                                           << QStringLiteral("The section on using help is not in the help file.");
    // Casts a number that no named command uses, to check how the engine answers an unknown
    // command.
    QTest::newRow("unknown command") << real << true << HelpCommand(7) << 0
                                     << QStringLiteral("Help command 7 is not known.");
}

void TestHelp::failuresAreExplained() {
    QFETCH(QString, content);
    QFETCH(bool, named);
    QFETCH(HelpCommand, command);
    QFETCH(int, data);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quavelet.html"));
    // A null content column leaves the path without a file, which gives the "could not be found"
    // rows.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    QtHelpEngine engine;
    // When the engine is not given a name, the "no help file" row can check the engine before any
    // file is set.
    if (named)
        engine.setHelpFile(path);
    engine.call(command, data);

    HelpWindow* window = engine.window();
    QVERIFY(window && window->isVisible());
    // A message page has no current section. The rows check this to tell a message from a topic
    // page.
    QVERIFY(window->currentSection().isEmpty());
    // Only messages that contain "%1" get the path; "Help topic 99 is not in the help file." is
    // looked for as it stands.
    const QString expected = message.contains(QLatin1String("%1")) ? message.arg(path) : message;
    QVERIFY2(window->pageText().contains(expected), qPrintable(window->pageText()));
}

void TestHelp::helpFilesThatCannotBeShown_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // %1: the file's path
    QTest::newRow("a named pipe") << "pipe" << QStringLiteral("The help file %1 could not be read: it is not a regular file.");
    QTest::newRow("a device") << "device" << QStringLiteral("The help file %1 could not be read: it is not a regular file.");
    QTest::newRow("larger than the limit")
        << "huge" << QStringLiteral("The help file %1 could not be read: it is larger than 16 MB.");
    QTest::newRow("markup nested too deeply")
        << "deep" << QStringLiteral("The help file %1 could not be read: its markup is nested more than 64 levels deep");
    QTest::newRow("one page too large") << "page" << QStringLiteral("The page \"Big\" of the help file %1 is too large to show.");
}

// A help file the viewer would block on, run out of memory with or take
// seconds to lay out is not given to it; a page says why, at once.
void TestHelp::helpFilesThatCannotBeShown() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quavelet.html"));
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    if (kind == QLatin1String("pipe")) {
        // Makes a named pipe at the help file's path. Reading it would block, because nothing
        // writes to it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // A symbolic link to a character device, so the path resolves to something that is not a
        // regular file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(HelpFile::MaxFileSize + 1)); // sparse: nothing is written
    } else if (kind == QLatin1String("deep")) {
        // One level deeper than HelpFile::MaxDepth: that many opening divs inside the section,
        // then the same number of closing divs.
        const int depth = HelpFile::MaxDepth + 1;
        write("<html><body><section id=\"topic-1\"><h2>Deep</h2>" + QByteArray("<div>").repeated(depth) +
              QByteArray("</div>").repeated(depth) + "</section></body></html>");
    } else {
        // Each "<p>words</p>" is 12 bytes, so MaxPageLength / 12 + 1 copies come to more than
        // MaxPageLength bytes in one section. If the limit were 1200, 101 copies would make 1212
        // bytes. The title "Big" appears in the expected message.
        write("<html><body><section id=\"topic-1\"><h2>Big</h2>" +
              QByteArray("<p>words</p>").repeated(HelpWindow::MaxPageLength / 12 + 1) + "</section></body></html>");
    }
    QtHelpEngine engine;
    engine.setHelpFile(path);
    engine.call(HelpCommand::Context, 1);
    HelpWindow* window = engine.window();
    QVERIFY(window && window->isVisible());
    QVERIFY(window->currentSection().isEmpty());
    // Every row's message contains "%1", so each one is filled in with the path.
    QVERIFY2(window->pageText().contains(message.arg(path)), qPrintable(window->pageText()));
}

void TestHelp::pageResources_data() {
    QTest::addColumn<QString>("source"); // the <img> source; "@" the help folder, "^" a folder beside it
    QTest::addColumn<bool>("shown");
    QTest::newRow("a picture in the help folder") << "picture.png" << true;
    QTest::newRow("a picture by its full path") << "@/picture.png" << true;
    QTest::newRow("a picture as a file address") << "file://@/picture.png" << true;
    QTest::newRow("an endless device") << "/dev/zero" << false;
    QTest::newRow("an endless device as a file address") << "file:///dev/zero" << false;
    QTest::newRow("a named pipe in the help folder") << "pipe.png" << false;
    QTest::newRow("a named pipe by its full path") << "@/pipe.png" << false;
    QTest::newRow("a file outside the help folder") << "^/picture.png" << false;
    QTest::newRow("the same, reached by ..") << "../outside/picture.png" << false;
    QTest::newRow("a link that leads outside") << "link.png" << false;
    QTest::newRow("a picture beyond the size limit") << "big.png" << false;
    QTest::newRow("a web address") << "https://example.org/picture.png" << false;
}

// Pictures (and style sheets) of a page come only from regular files in the
// help file's own folder, up to a size; anything else, a device or a named
// pipe above all, shows as a missing picture and never holds the window up.
void TestHelp::pageResources() {
    QFETCH(QString, source);
    QFETCH(bool, shown);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString help = top.filePath(QStringLiteral("help"));
    const QString outside = top.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkdir(help) && QDir().mkdir(outside));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(help + QStringLiteral("/picture.png")));
    // The same picture is saved inside and outside the help folder, so only where a file lies
    // decides whether it is shown.
    QVERIFY(picture.save(outside + QStringLiteral("/picture.png")));
    // A link inside the help folder that points at the outside copy. Following it must not give
    // access to the outside file.
    QVERIFY(QFile::link(outside + QStringLiteral("/picture.png"), help + QStringLiteral("/link.png")));
    QCOMPARE(::mkfifo(QFile::encodeName(help + QStringLiteral("/pipe.png")).constData(), 0600), 0);
    QFile big(help + QStringLiteral("/big.png"));
    // Made one byte larger than HelpBrowser::MaxResourceSize by resizing, so nothing has to be
    // written.
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(HelpBrowser::MaxResourceSize + 1));
    big.close();
    // Turns the markers into real paths before the source goes into the page and into the resource
    // lookup below, so both use the same string.
    source.replace(u'@', help).replace(u'^', outside);
    QFile file(help + QStringLiteral("/quavelet.html"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Escapes the source, so characters in the temporary path cannot break the attribute.
    file.write("<html><body><section id=\"topic-1\"><h2>Pictures</h2><p><img src=\"" + source.toHtmlEscaped().toUtf8() +
               "\"/></p></section></body></html>");
    file.close();

    QtHelpEngine engine;
    engine.setHelpFile(file.fileName());
    engine.call(HelpCommand::Context, 1);
    HelpWindow* window = engine.window();
    QCOMPARE(window->currentSection(), QStringLiteral("topic-1"));
    // Laying the page out loads its pictures.
    QTextDocument* document = window->browser()->document();
    // Asking for the size lays the document out, and laying it out is what requests the pictures.
    QVERIFY(document->size().width() > 0);
    // The resource is looked up by the same URL written in the img tag.
    const QVariant loaded = document->resource(QTextDocument::ImageResource, QUrl(source));
    QVERIFY(!loaded.isNull());
    QImage image;
    // The browser may hand back a QImage, a QPixmap or raw bytes. Each is turned into a QImage so
    // one check covers all three.
    if (loaded.metaType().id() == QMetaType::QImage)
        image = loaded.value<QImage>();
    else if (loaded.metaType().id() == QMetaType::QPixmap)
        image = loaded.value<QPixmap>().toImage();
    else
        image.loadFromData(loaded.toByteArray());
    // Refused, it shows a missing picture, never the file's.
    QVERIFY(!image.isNull());
    // Rows marked shown must be red at the corner. Refused rows must show some picture that is not
    // red.
    QCOMPARE(image.pixelColor(0, 0) == QColor(Qt::red), shown);
}

// The first call finds no file. The second must read the file copied in afterwards, so a missing
// file is not remembered as a lasting failure.
void TestHelp::fileThatAppearsLaterIsRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quavelet.html"));
    QtHelpEngine engine;
    engine.setHelpFile(path);
    engine.call(HelpCommand::Context, 1);
    QVERIFY(engine.window()->pageText().contains(QStringLiteral("could not be found")));

    QVERIFY(QFile::copy(HelpPath, path));
    engine.call(HelpCommand::Context, 1);
    QCOMPARE(engine.window()->currentSection(), QStringLiteral("topic-1"));
}

void TestHelp::linksIndexAndHistory() {
    QtHelpEngine engine;
    engine.setHelpFile(HelpPath);
    engine.call(HelpCommand::Context, 1);
    HelpWindow* window = engine.window();
    // The history actions are found by object name. Renaming them in the window breaks this test.
    auto* back = window->findChild<QAction*>(QStringLiteral("back"));
    auto* forward = window->findChild<QAction*>(QStringLiteral("forward"));
    QVERIFY(back && forward);
    // Only one page has been opened, so there is nothing to go back to.
    QVERIFY(!back->isEnabled());

    // A link within the file opens its section as a page of its own.
    Q_EMIT window->browser()->anchorClicked(QUrl(QStringLiteral("#topic-13")));
    QCOMPARE(window->currentSection(), QStringLiteral("topic-13"));
    QCOMPARE(heading(window), QStringLiteral("Note buttons"));
    // A link that leaves the file goes nowhere.
    Q_EMIT window->browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    QCOMPARE(window->currentSection(), QStringLiteral("topic-13"));

    // Going back reaches the first page and leaves no earlier one. Going forward returns to the
    // end of the history.
    back->trigger();
    QCOMPARE(window->currentSection(), QStringLiteral("topic-1"));
    QVERIFY(!back->isEnabled());
    forward->trigger();
    QCOMPARE(window->currentSection(), QStringLiteral("topic-13"));
    QVERIFY(!forward->isEnabled());

    // From a message page, Back returns to the last page read.
    engine.call(HelpCommand::Context, 99);
    QVERIFY(window->currentSection().isEmpty());
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(window->currentSection(), QStringLiteral("topic-13"));

    // The filter keeps the matching keywords; Enter opens the first of them.
    window->setIndexFilter(QStringLiteral("score BOARD"));
    const QStringList matches = window->visibleIndexEntries();
    QVERIFY(!matches.isEmpty());
    for (const QString& entry : matches)
        QVERIFY2(entry.contains(QStringLiteral("score board"), Qt::CaseInsensitive), qPrintable(entry));
    auto* filter = window->findChild<QLineEdit*>(QStringLiteral("indexFilter"));
    QVERIFY(filter);
    // Pressing Return in the filter field opens the section of the first kept entry, here topic
    // 15.
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(window->currentSection(), QStringLiteral("topic-15"));
    window->setIndexFilter(QStringLiteral("no such word"));
    QVERIFY(window->visibleIndexEntries().isEmpty());
}

void TestHelp::everyLinkLeadsToASection() {
    HelpFile file;
    QCOMPARE(file.load(HelpPath), HelpFile::Status::Loaded);
    // Captures each href value in a section's HTML. Only "#id" links whose id HelpFile::find
    // resolves are accepted, so any link that leaves the file fails.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    int links = 0;
    for (const HelpFile::Section& section : file.sections()) {
        QVERIFY2(!section.title.isEmpty(), qPrintable(section.id));
        // Every section must have a title and at least one keyword, so each appears in both the
        // contents and the index.
        QVERIFY2(!section.keywords.isEmpty(), qPrintable(section.id));
        for (const QRegularExpressionMatch& match : link.globalMatch(section.html)) {
            const QString target = match.captured(1);
            QVERIFY2(target.startsWith(u'#') && file.find(target.mid(1)),
                     qPrintable(section.id + QStringLiteral(" links to ") + target));
            ++links;
        }
    }
    // Makes sure the expression matched some links, so the check above is not passed by finding
    // none.
    QVERIFY(links > 0);
}

void TestHelp::installedEngineReceivesCalls() {
    {
        RecordingHelpEngine recorder;
        // Calls go through a base-class reference, so the recorder's overrides are reached by
        // virtual dispatch.
        HelpEngine& engine = recorder;
        engine.setHelpFile(QStringLiteral("help.html"));
        engine.call(HelpCommand::Context, 20);
        engine.call(HelpCommand::Finder, 0);

        QCOMPARE(recorder.file, QStringLiteral("help.html"));
        const std::vector<std::pair<HelpCommand, int>> expected = {{HelpCommand::Context, 20},
                                                                   {HelpCommand::Finder, 0}};
        // Both the order of the calls and their data must match.
        QVERIFY(recorder.calls == expected);
    }
    // The program's own engine, as the program makes it.
    QtHelpEngine realEngine;
    auto* real = &realEngine;
    QVERIFY(real);
    // No window exists before the first call. The window appears only when a command needs one.
    QVERIFY(!real->window());
    real->setHelpFile(HelpPath);
    real->call(HelpCommand::Context, 10);
    QVERIFY(real->window() && real->window()->isVisible());
    QCOMPARE(real->window()->currentSection(), QStringLiteral("topic-10"));
}

// The program's start gives its icon to every window that has none of its
// own, the help window among them.
void TestHelp::windowCarriesProgramIcon() {
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // Points native user settings at a temporary folder, so the start and end below read and write
    // no real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    {
        // No installation folder is recorded here; the start says so in a
        // box and leaves the real engine's file alone.
        RecordingMessageBoxes boxes;
        RecordingHelp help;
        RandomSource random;
        ModuleLoader modules{QString()};
        ProgramSettings settings;
        StartupState startup;
        Devices devices(modules);
        // Runs the program's start with recording message boxes and recording help, then its end,
        // before any help window exists.
        MainModuleStart({boxes, help, random, modules, settings, startup, devices});
        MainModuleEnd(settings);
    }
    // This engine is made after the start has finished, so its window can only get the icon from
    // what the start left in place.
    QtHelpEngine engine;
    engine.setHelpFile(HelpPath);
    engine.call(HelpCommand::Finder, 0);
    QVERIFY(engine.window());
    // Compares 32 by 32 renderings rather than QIcon objects, so two icons that draw the same
    // count as equal.
    const QImage expected = ProgramIcon().pixmap(32, 32).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(engine.window()->windowIcon().pixmap(32, 32).toImage(), expected);
}

void TestHelp::everyLanguageHasEveryPage_data() {
    QTest::addColumn<QString>("language");
    // One row per translated help file. Each language code becomes the "_code" part of the file
    // name.
    for (const char* language : {"de", "fr", "es", "it"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each language's help holds the English one's pages under the same ids,
// titled in its language, and an open help window turns to it on the page
// it shows.
void TestHelp::everyLanguageHasEveryPage() {
    QFETCH(QString, language);
    // For "de", for example, this gives quavelet_de.html in the source assets folder.
    const QString path = QStringLiteral(QUAVELET_SOURCE_ASSETS "/quavelet_%1.html").arg(language);
    HelpFile english;
    english.load(HelpPath);
    HelpFile translated;
    translated.load(path);
    QCOMPARE(translated.status(), HelpFile::Status::Loaded);
    QCOMPARE(translated.sections().size(), english.sections().size());
    // Sections are compared position by position, so the translation must keep the English order
    // as well as the ids.
    for (std::size_t n = 0; n < english.sections().size(); ++n) {
        QCOMPARE(translated.sections()[n].id, english.sections()[n].id);
        // Every title must differ from its English one, except the Window topic's.
        if (english.sections()[n].id != HelpFile::topicId(int(HelpTopic::Window)))
            QVERIFY2(translated.sections()[n].title != english.sections()[n].title,
                     qPrintable(english.sections()[n].title));
    }

    QtHelpEngine engine;
    engine.setHelpFile(HelpPath);
    engine.call(HelpCommand::Context, int(HelpTopic::NoteButtons));
    // Waits until the window is really on screen before it switches files, so the check below
    // covers a window that is open.
    QVERIFY(QTest::qWaitForWindowExposed(engine.window()));
    // Naming a new file while the window is open must reload it in place and keep the section
    // being read.
    engine.setHelpFile(path);
    QVERIFY(engine.window() && engine.window()->isVisible());
    QCOMPARE(engine.window()->currentSection(), HelpFile::topicId(int(HelpTopic::NoteButtons)));
    // The expected title is taken from the translated file, by the same section id the window
    // should still show.
    const HelpFile::Section& page = *std::find_if(
        translated.sections().begin(), translated.sections().end(),
        [](const HelpFile::Section& section) { return section.id == HelpFile::topicId(int(HelpTopic::NoteButtons)); });
    QVERIFY2(engine.window()->pageText().contains(page.title), qPrintable(engine.window()->pageText()));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
