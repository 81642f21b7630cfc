/*
 * Writes small help files to a temporary folder, loads each with HelpFile and gives it to
 * HelpIndexModel. Each row's display text and SectionRole target are then compared with the
 * expected entries. The test also checks the sort order, the lookup from an entry to its target,
 * and what happens when the model is given no file.
 */
#include "help/HelpFile.h"
#include "help/HelpIndexModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The keyword index of the help window, on small help files: its order, the
// entries of shared keywords, the sections they lead to and the filter.
class TestHelpIndex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entries_data();
    void entries();
};

void TestHelpIndex::entries_data() {
    QTest::addColumn<QString>("sections"); // the <body> of the help file
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("entries"); // in the order shown
    QTest::addColumn<QStringList>("targets"); // the section of each entry

    // Builds one section whose data-keywords attribute lists the keywords, separated by
    // semicolons.
    const auto section = [](const char* id, const char* title, const QString& keywords) {
        return QStringLiteral("<section id=\"%1\" data-keywords=\"%2\"><h2>%3</h2></section>")
            .arg(QLatin1String(id), keywords, QLatin1String(title));
    };
    // Case is ignored when sorting, so "Apple" comes before "apricot".
    QTest::newRow("case does not count")
        << section("a", "A", QStringLiteral("banana; Apple; cherry; apricot")) << QString()
        << QStringList{"Apple", "apricot", "banana", "cherry"} << QStringList{"a", "a", "a", "a"};
    // A word that is the start of a longer one sorts first: "no", then "Note", then "notes".
    QTest::newRow("a shorter word first") << section("a", "A", QStringLiteral("notes; Note; no")) << QString()
                                          << QStringList{"no", "Note", "notes"} << QStringList{"a", "a", "a"};
    // A keyword in two sections becomes one entry per section, each followed by its section's
    // title in brackets. Sorting still ignores case, so "keys (First)" comes before "Keys
    // (Second)".
    QTest::newRow("a shared word names its sections")
        << section("b", "Second", QStringLiteral("Keys")) + section("a", "First", QStringLiteral("keys; staff"))
        << QString() << QStringList{"keys (First)", "Keys (Second)", "staff"} << QStringList{"a", "b", "a"};
    // Two entries that are equal when case is ignored keep the order of their sections in the
    // file, so b comes before a.
    QTest::newRow("entries equal but for case keep the order of the file")
        << section("b", "Keys", QStringLiteral("Keys")) + section("a", "Keys", QStringLiteral("keys"))
        << QString() << QStringList{"Keys (Keys)", "keys (Keys)"} << QStringList{"b", "a"};
    // Folded to lower case, z, then æ, then é compare in that order. "æsop" comes before "Æther"
    // because s comes before t.
    QTest::newRow("letters beyond ASCII fold too")
        << section("a", "A", QStringLiteral("\u00c9tude; \u00e9tude b; zebra; \u00c6ther; \u00e6sop"))
        << QString() << QStringList{"zebra", QStringLiteral("\u00e6sop"), QStringLiteral("\u00c6ther"),
                                    QStringLiteral("\u00c9tude"), QStringLiteral("\u00e9tude b")}
        << QStringList{"a", "a", "a", "a", "a"};
    // The expected order holds only if U+10400 and U+10428 fold to the same letter, so that the
    // "a" and "b" after them decide.
    QTest::newRow("letters outside the basic plane fold too")
        << section("a", "A", QStringLiteral("\U00010428b; \U00010400a; \U00010401")) << QString()
        << QStringList{QStringLiteral("\U00010400a"), QStringLiteral("\U00010428b"), QStringLiteral("\U00010401")}
        << QStringList{"a", "a", "a"};
    // The filter keeps entries that contain it anywhere, so "escape" is kept for "sca".
    QTest::newRow("the filter keeps what contains it, in any case")
        << section("a", "A", QStringLiteral("Scale; escape; staff")) + section("b", "B", QStringLiteral("SCAN"))
        << QStringLiteral("sca") << QStringList{"escape", "Scale", "SCAN"} << QStringList{"a", "a", "b"};
    QTest::newRow("a filter that nothing contains")
        << section("a", "A", QStringLiteral("staff")) << QStringLiteral("keys") << QStringList{} << QStringList{};
}

void TestHelpIndex::entries() {
    QFETCH(QString, sections);
    QFETCH(QString, filter);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, targets);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile out(dir.filePath(QStringLiteral("help.html")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("<html><body>%1</body></html>").arg(sections).toUtf8());
    out.close();
    HelpFile file;
    QCOMPARE(file.load(out.fileName()), HelpFile::Status::Loaded);

    HelpIndexModel model;
    // The filter is set before the file, so it must apply when the entries are built.
    model.setFilter(filter);
    model.setFile(&file);
    QStringList shown;
    QStringList shownTargets;
    for (int row = 0; row < model.rowCount(); ++row) {
        shown << model.index(row).data().toString();
        shownTargets << model.index(row).data(HelpIndexModel::SectionRole).toString();
    }
    QCOMPARE(shown, entries);
    QCOMPARE(shownTargets, targets);
    // The order is that of the case-insensitive comparison of Qt's strings.
    QVERIFY(std::is_sorted(shown.begin(), shown.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));
    // target() takes an entry's full display text, with the section title in brackets when there
    // is one.
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(model.target(entries[i]), targets[i]);
    // An entry that does not exist gives an empty string.
    QCOMPARE(model.target(QStringLiteral("no such entry")), QString());

    // Reading another file replaces the entries; the filter stays.
    model.setFile(nullptr);
    // With no file there are no entries, whatever the filter.
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestHelpIndex)
#include "tst_helpindex.moc"
