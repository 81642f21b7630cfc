/*
 * Drives MidiStream through table-driven rows, each listing the byte deliveries a MIDI input might
 * hand over and the key events expected from them, written as text so that a mismatch shows the
 * whole sequence at once. Feed passes every delivery of a row, in order, to one stream and
 * collects into one vector, so a half-read message or a running status carries over from one
 * delivery to the next. A randomized case feeds thousands of arbitrary deliveries to two streams
 * and checks the events' ranges, and a last case checks that reset drops a message partly read.
 */
#include "midi/MidiStream.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

// Reading keys out of the bytes a MIDI input delivers: messages in pieces,
// running status, real-time bytes anywhere, system exclusive blocks whether
// they end or not, and everything that is not a key read past.
class TestMidiStream : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void randomBytesAreReadSafely();
    void resetForgetsAMessageBegun();
};

namespace {

// "on 60/100" or "off 60/64" for each event, in order.
QString Describe(const std::vector<MidiNoteEvent>& events) {
    QStringList parts;
    for (const MidiNoteEvent& event : events)
        parts.append(QStringLiteral("%1 %2/%3").arg(event.pressed ? "on" : "off").arg(event.note).arg(event.velocity));
    // Joined with ", ", so an empty event list gives the empty string, which is what the rows
    // expecting no keys compare against.
    return parts.join(QStringLiteral(", "));
}

// Every delivery goes to the same stream and appends to the same vector, as consecutive reads from
// one input would; the third argument of feed is 0 in every call here.
std::vector<MidiNoteEvent> Feed(MidiStream& stream, const QList<QByteArray>& deliveries) {
    std::vector<MidiNoteEvent> events;
    for (const QByteArray& bytes : deliveries)
        stream.feed(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                    0, events);
    return events;
}

} // namespace

// Each row's first column holds the deliveries and the second holds the expected Describe text;
// keys() feeds every row to a fresh stream.
void TestMidiStream::keys_data() {
    QTest::addColumn<QList<QByteArray>>("deliveries");
    QTest::addColumn<QString>("keys");
    // fromHex turns each pair of hex digits into one byte, so "903c64" is 0x90 (note-on, first
    // channel), 0x3c = 60 and 0x64 = 100, which Describe writes as "on 60/100".
    const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    QTest::newRow("pressed and let go") << QList{hex("903c64"), hex("803c40")} << "on 60/100, off 60/64";
    // A note-on with velocity 0 is reported as a release that keeps its velocity of 0, not as a
    // press.
    QTest::newRow("velocity 0 lets go") << QList{hex("903c64903c00")} << "on 60/100, off 60/0";
    QTest::newRow("any channel") << QList{hex("9f3c01")} << "on 60/1";
    // After 903c64 the pairs 3e64 and 4064 carry no status of their own and reuse 0x90, giving
    // notes 62 (0x3e) and 64 (0x40).
    QTest::newRow("running status") << QList{hex("903c643e644064")} << "on 60/100, on 62/100, on 64/100";
    QTest::newRow("running status across deliveries") << QList{hex("903c64"), hex("3e64")} << "on 60/100, on 62/100";
    QTest::newRow("running status lets go with velocity 0") << QList{hex("903c64"), hex("3c00")}
                                                             << "on 60/100, off 60/0";
    QTest::newRow("a message in pieces") << QList{hex("90"), hex("3c"), hex("64")} << "on 60/100";
    // The clock byte 0xf8 sits between the note number and the velocity and must be skipped
    // without losing the message begun before it.
    QTest::newRow("clock inside a message") << QList{hex("903cf864")} << "on 60/100";
    QTest::newRow("sensing keeps running status") << QList{hex("903c64fe3e64")} << "on 60/100, on 62/100";
    // None of these statuses gives a key, but each must be read with its own data length, or later
    // bytes would be taken for a note.
    QTest::newRow("controllers, bend, pressure, program") << QList{hex("b00764e00040a03c20d020c005")} << "";
    QTest::newRow("a controller's running status") << QList{hex("b007643c64")} << "";
    // 0xc0 takes one data byte; reading it as two would swallow the 0x90 that follows.
    QTest::newRow("one-byte messages keep their length") << QList{hex("c005903c64")} << "on 60/100";
    QTest::newRow("system exclusive") << QList{hex("f07e7f0901f7903c64")} << "on 60/100";
    QTest::newRow("system exclusive in pieces") << QList{hex("f04310"), hex("3c64"), hex("f7"), hex("903c64")}
                                                << "on 60/100";
    // The system exclusive block never gets its 0xf7 end byte; the next status byte 0x90 ends it
    // and begins a note-on.
    QTest::newRow("unended system exclusive ends at a status") << QList{hex("f00102903c64")} << "on 60/100";
    // After a system exclusive block the status is forgotten, so the trailing 3e64 has nothing to
    // run on.
    QTest::newRow("system exclusive ends running status") << QList{hex("903c64f001f73e64")} << "on 60/100";
    QTest::newRow("song position ends running status") << QList{hex("903c64f210203e64")} << "on 60/100";
    QTest::newRow("song select's data read past") << QList{hex("f33c903c64")} << "on 60/100";
    // Data bytes with no status before them give no key.
    QTest::newRow("data without a status") << QList{hex("3c64")} << "";
    QTest::newRow("an end byte alone") << QList{hex("f73c64")} << "";
    QTest::newRow("undefined status bytes") << QList{hex("f43c64f5fd")} << "";
}

// A fresh stream per row, so no state leaks from one row into the next.
void TestMidiStream::keys() {
    QFETCH(QList<QByteArray>, deliveries);
    QFETCH(QString, keys);
    MidiStream stream;
    QCOMPARE(Describe(Feed(stream, deliveries)), keys);
}

// A stream that never carries a note-on status byte never presses a key,
// whatever else it holds; any stream gives keys within MIDI's ranges only.
void TestMidiStream::randomBytesAreReadSafely() {
    // A fixed seed makes every run feed the same byte sequences.
    QRandomGenerator random(2207);
    MidiStream quiet;
    MidiStream any;
    std::vector<MidiNoteEvent> quietEvents;
    std::vector<MidiNoteEvent> anyEvents;
    for (int delivery = 0; delivery < 20000; ++delivery) {
        // bounded's upper bound is exclusive, so each delivery holds 1 to 16 bytes.
        QByteArray bytes(static_cast<qsizetype>(random.bounded(1, 17)), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        any.feed(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()), 0,
                 anyEvents);
        // Once `any` has read the bytes, every note-on status (0x90 to 0x9f) becomes the clock
        // byte 0xf8, which the rows show is read past; quiet thus sees the same deliveries without
        // any note-on status.
        for (char& byte : bytes)
            if ((static_cast<unsigned char>(byte) & 0xF0) == 0x90)
                byte = static_cast<char>(0xF8);
        quiet.feed(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                   0, quietEvents);
    }
    // quiet may still report releases from note-off statuses, but never a press.
    for (const MidiNoteEvent& event : quietEvents)
        QVERIFY(!event.pressed);
    // At least one event must have come from the random bytes, or the range checks below would
    // prove nothing.
    QVERIFY(!anyEvents.empty());
    for (const MidiNoteEvent& event : anyEvents) {
        QVERIFY(event.note >= 0 && event.note <= 127);
        QVERIFY(event.velocity >= 0 && event.velocity <= 127);
        // A press never carries velocity 0, because a note-on with velocity 0 is reported as a
        // release.
        QVERIFY(!event.pressed || event.velocity > 0);
    }
}

void TestMidiStream::resetForgetsAMessageBegun() {
    MidiStream stream;
    // A note-on status and note number with no velocity yet: nothing is reported.
    QCOMPARE(Describe(Feed(stream, {QByteArray::fromHex("903c")})), QString());
    stream.reset();
    // Without reset, the 64 would complete the pending message as "on 60/100"; an empty result
    // shows reset dropped both the partial message and the running status, since 3e64 would
    // otherwise press key 62.
    QCOMPARE(Describe(Feed(stream, {QByteArray::fromHex("643e64")})), QString());
}

QTEST_GUILESS_MAIN(TestMidiStream)
#include "tst_midistream.moc"
