// The listener on sound rendered by sox: every note of the quiz's range on
// three kinds of instrument, in tune, out of tune and in noise, heard at the
// right semitone and octave exactly once; sounds without a steady pitch
// heard as nothing.
#include "SoxRender.h"

#include "listen/NoteListener.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Every sample count in this file comes from this rate: 0.1 s of silence is 4800 samples, and the
// one second of noise is 48000.
constexpr int Rate = 48000;
// The notes the quiz asks, E2 to B5, as MIDI note numbers.
std::vector<int> QuizNotes() {
    // The quiz's notes are the MIDI numbers 40 to 83 whose pitch class is marked true in the
    // table, 26 notes in all.
    std::vector<int> notes;
    // note % 12 gives the pitch class used to index the table: 40 gives 4 and is kept, 42 gives 6
    // and is dropped.
    for (int note = 40; note <= 83; ++note)
        if (std::array<bool, 12>{true, false, true, false, true, true, false, true, false, true, false, true}
                [std::size_t(note % 12)])
            notes.push_back(note);
    return notes;
}

// Builds names from MIDI numbers: the pitch class picks the letter, and note / 12 - 1 gives the
// octave, so 60 is C4 and 40 is E2.
QString NoteName(int note) {
    static const char* const Names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return QString::fromLatin1(Names[note % 12]) + QString::number(note / 12 - 1);
}

// An empty vector is how a failed render shows. The sox error goes to the log, and callers check
// for emptiness with QVERIFY.
std::vector<float> Render(const QStringList& effects) {
    QString error;
    std::vector<float> samples = Sox::render(effects, Rate, &error);
    if (samples.empty())
        qWarning("%s", qPrintable(error));
    return samples;
}

// Works over the range [from, from + count), cut off at the end of the samples. An empty range
// gives 0 rather than dividing by zero.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    const std::size_t end = std::min(samples.size(), from + count);
    for (std::size_t i = from; i < end; ++i)
        sum += double(samples[i]) * samples[i];
    return end > from ? std::sqrt(sum / double(end - from)) : 0.0;
}

// Scales the samples so that the largest magnitude equals peak. Silent input is left as it is, and
// a peak of 0 turns any sound into silence, as the "silence" row relies on.
void ScaleToPeak(std::vector<float>& samples, float peak) {
    float most = 0;
    for (const float s : samples)
        most = std::max(most, std::abs(s));
    if (most > 0)
        for (float& s : samples)
            s *= peak / most;
}

// Silence before the sound, so that it begins as a note does.
std::vector<float> AfterSilence(const std::vector<float>& sound, double seconds = 0.1) {
    // seconds * Rate zero samples come first: 0.1 s gives 4800 zeros.
    std::vector<float> out(std::size_t(seconds * Rate), 0.0f);
    out.insert(out.end(), sound.begin(), sound.end());
    return out;
}

// The listener is fed in 441-sample pieces, and each note it reports is appended in order. The
// defaults are A4 at 440 Hz and a gate of -45 dB.
std::vector<HeardNote> Listen(const std::vector<float>& samples, double reference = 440.0, double gate = -45.0) {
    NoteListener listener(Rate);
    listener.setReference(reference);
    listener.setGate(gate);
    std::vector<HeardNote> heard;
    // In the pieces a capture device hands over.
    constexpr std::size_t Piece = 441;
    // The last piece is shorter when the length isn't a multiple of 441: 0.7 s, or 33600 samples,
    // gives 76 full pieces and one of 84.
    for (std::size_t at = 0; at < samples.size(); at += Piece)
        listener.feed(samples.data() + at, std::min(Piece, samples.size() - at),
                      [&heard](const HeardNote& note) { heard.push_back(note); });
    return heard;
}

// Formats the heard notes for failure messages, for example "[E2 3.2c, F2 -1.0c]".
QString Describe(const std::vector<HeardNote>& heard) {
    QStringList names;
    for (const HeardNote& note : heard)
        names << QStringLiteral("%1 %2c").arg(NoteName(note.midiNote)).arg(note.cents, 0, 'f', 1);
    return QStringLiteral("[%1]").arg(names.join(QStringLiteral(", ")));
}

enum class Kind { Sine, Pluck, WeakFundamental };

} // namespace

// The noise in m_noise is rendered once in initTestCase and shared by every noisy row of
// everyNote.
class ListenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyNote_data();
    void everyNote();
    void nothingHeard_data();
    void nothingHeard();
    void notesInTurn_data();
    void notesInTurn();
    void tuningReference_data();
    void tuningReference();
    void gate_data();
    void gate();

private:
    std::vector<float> m_noise;
};

// Skips the whole test case when sox can't be run. That covers every test function, since they all
// render through it.
void ListenTest::initTestCase() {
    if (const QString why = Sox::unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    m_noise = Render({QStringLiteral("synth"), QStringLiteral("1"), QStringLiteral("whitenoise")});
    // The noise must last at least one second; tones that are longer reuse it from the start.
    QVERIFY(m_noise.size() >= std::size_t(Rate));
}

// Each note and kind gets one clean row and three noisy rows at -30, 0 and +30 cents. That is 26
// notes × 3 kinds × 4 = 312 rows.
void ListenTest::everyNote_data() {
    QTest::addColumn<int>("note");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("cents");
    QTest::addColumn<bool>("noisy");
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Sine, "sine"}, {Kind::Pluck, "pluck"}, {Kind::WeakFundamental, "weak fundamental"}};
    for (const int note : QuizNotes())
        for (const auto& [kind, kindName] : kinds) {
            QTest::addRow("%s %s", qPrintable(NoteName(note)), kindName) << note << kind << 0.0 << false;
            for (const double cents : {-30.0, 0.0, 30.0})
                QTest::addRow("%s %s %+g cents in noise", qPrintable(NoteName(note)), kindName, cents)
                    << note << kind << cents << true;
        }
}

void ListenTest::everyNote() {
    QFETCH(int, note);
    QFETCH(Kind, kind);
    QFETCH(double, cents);
    QFETCH(bool, noisy);
    const double frequency = Sox::frequencyOf(note, cents);
    const QString length = QStringLiteral("0.6");
    // Every tone lasts 0.6 s, with the frequency written to four decimals. Tones of equal length
    // come out the same size, which the mixing below needs.
    const auto synth = [&](const char* type, double f) {
        return Render({QStringLiteral("synth"), length, QString::fromLatin1(type), QString::number(f, 'f', 4)});
    };
    std::vector<float> tone;
    if (kind == Kind::Sine) {
        tone = synth("sine", frequency);
    } else if (kind == Kind::Pluck) {
        tone = synth("pluck", frequency);
    } else {
        // As a guitar's low strings sound: the second and third harmonics
        // stronger than the fundamental.
        const std::vector<float> first = synth("sine", frequency);
        const std::vector<float> second = synth("pluck", 2 * frequency);
        const std::vector<float> third = synth("pluck", 3 * frequency);
        const std::vector<float> body = synth("pluck", frequency);
        // The parts are summed sample by sample, so they must all be the same length.
        QVERIFY(!first.empty() && first.size() == second.size() && second.size() == third.size());
        tone.resize(first.size());
        // The fundamental's sine dies away with the pluck of the string.
        for (std::size_t i = 0; i < tone.size(); ++i) {
            // A time constant of 0.25 s: the envelope is e^-1 ≈ 0.37 at 0.25 s and about 0.09 at
            // the end, at 0.6 s.
            const double envelope = std::exp(-double(i) / (0.25 * Rate));
            // The second harmonic has weight 1.0 and the third 0.6, against 0.45 for the decaying
            // fundamental. So the pitch has to be found from a weak fundamental.
            tone[i] = float(0.45 * first[i] * envelope + 0.2 * body[i] + 1.0 * second[i] + 0.6 * third[i]);
        }
    }
    QVERIFY(!tone.empty());
    // The tone's peak is set to 0.5 before noise is added. The noise level then follows from the
    // tone's RMS, not from its peak.
    ScaleToPeak(tone, 0.5f);
    if (noisy) {
        // White noise 20 dB below the tone's first 300 ms.
        const double noiseRms = Rms(tone, 0, std::size_t(0.3 * Rate)) / 10.0;
        // Scaling the stored noise by this factor gives it exactly noiseRms. The index below wraps
        // around if the tone is longer than the noise.
        const double scale = noiseRms / Rms(m_noise, 0, m_noise.size());
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] += float(scale * m_noise[i % m_noise.size()]);
    }
    const std::vector<HeardNote> heard = Listen(AfterSilence(tone));
    // Exactly one note must be heard. A repeat or a split note fails here, before the name is
    // compared.
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    // Comparing names checks both the letter and the octave.
    QCOMPARE(NoteName(heard.front().midiNote), NoteName(note));
    QVERIFY2(std::abs(heard.front().cents - cents) <= 8.0, qPrintable(Describe(heard)));
}

void ListenTest::nothingHeard_data() {
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<double>("peak");
    // trim 0 1 gives a second of silence with no input file. A peak of 0 keeps it silent whatever
    // sox renders.
    QTest::newRow("silence") << QStringList{QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("1")} << 0.0;
    QTest::newRow("white noise") << QStringList{QStringLiteral("synth"), QStringLiteral("1"),
                                                QStringLiteral("whitenoise")}
                                 << 0.5;
    QTest::newRow("pink noise") << QStringList{QStringLiteral("synth"), QStringLiteral("1"),
                                               QStringLiteral("pinknoise")}
                                << 0.5;
    // From E2 to well above B5 in a second, as a voice or a siren glides.
    QTest::newRow("sweep up") << QStringList{QStringLiteral("synth"), QStringLiteral("1"), QStringLiteral("sine"),
                                             QStringLiteral("80/1000")}
                              << 0.5;
    QTest::newRow("sweep down") << QStringList{QStringLiteral("synth"), QStringLiteral("1"),
                                               QStringLiteral("square"), QStringLiteral("1000/80")}
                                << 0.5;
}

void ListenTest::nothingHeard() {
    QFETCH(QStringList, effects);
    QFETCH(double, peak);
    std::vector<float> sound = Render(effects);
    QVERIFY(!sound.empty());
    ScaleToPeak(sound, float(peak));
    const std::vector<HeardNote> heard = Listen(AfterSilence(sound));
    QVERIFY2(heard.empty(), qPrintable(Describe(heard)));
}

// The expected values are MIDI numbers: 261.63 Hz is 60, 82.41 Hz is 40, and 440 Hz is 69.
void ListenTest::notesInTurn_data() {
    // Pieces of sound played one after the other: each is "type frequency
    // seconds", with "rest" for silence.
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("a note held for two seconds") << QStringList{QStringLiteral("sine 261.63 2")} << QList<int>{60};
    QTest::newRow("a pluck held until it dies away")
        << QStringList{QStringLiteral("pluck 82.41 3")} << QList<int>{40};
    QTest::newRow("the same string plucked again")
        << QStringList{QStringLiteral("pluck 164.81 0.5"), QStringLiteral("pluck 164.81 0.5")} << QList<int>{52, 52};
    QTest::newRow("a string plucked three times in a second")
        << QStringList{QStringLiteral("pluck 110 0.33"), QStringLiteral("pluck 110 0.33"), QStringLiteral("pluck 110 0.33")}
        << QList<int>{45, 45, 45};
    QTest::newRow("the same note after a rest")
        << QStringList{QStringLiteral("sine 440 0.3"), QStringLiteral("rest 0 0.2"), QStringLiteral("sine 440 0.3")}
        << QList<int>{69, 69};
    QTest::newRow("one pitch sliding to the next")
        << QStringList{QStringLiteral("sine 329.63 0.4"), QStringLiteral("sine 349.23 0.4")} << QList<int>{64, 65};
    // 0.04 s is 1920 samples. The listener has to report nothing for a tone that short.
    QTest::newRow("a note too short to count")
        << QStringList{QStringLiteral("sine 440 0.04"), QStringLiteral("rest 0 0.3")} << QList<int>{};
    QTest::newRow("and back again")
        << QStringList{QStringLiteral("sine 493.88 0.3"), QStringLiteral("sine 523.25 0.3"),
                       QStringLiteral("sine 493.88 0.3")}
        << QList<int>{71, 72, 71};
}

void ListenTest::notesInTurn() {
    QFETCH(QStringList, pieces);
    QFETCH(QList<int>, expected);
    std::vector<float> sound;
    for (const QString& piece : pieces) {
        const QStringList parts = piece.split(u' ');
        std::vector<float> part;
        // For a rest only the third field counts: "rest 0 0.2" gives 9600 zeros, and the middle
        // field is ignored.
        if (parts[0] == QStringLiteral("rest"))
            part.assign(std::size_t(parts[2].toDouble() * Rate), 0.0f);
        else
            part = Render({QStringLiteral("synth"), parts[2], parts[0], parts[1]});
        QVERIFY(!part.empty());
        // Each piece is scaled on its own, so every note reaches the same 0.4 peak. Rests stay
        // zero.
        ScaleToPeak(part, 0.4f);
        sound.insert(sound.end(), part.begin(), part.end());
    }
    const std::vector<HeardNote> heard = Listen(AfterSilence(sound));
    QList<int> notes;
    for (const HeardNote& note : heard)
        notes << note.midiNote;
    QVERIFY2(notes == expected, qPrintable(Describe(heard)));
}

void ListenTest::tuningReference_data() {
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("note");
    QTest::addColumn<double>("cents");
    QTest::newRow("A4 at 430 Hz") << 430.0 << 430.0 << 69 << 0.0;
    QTest::newRow("A4 at 450 Hz") << 450.0 << 450.0 << 69 << 0.0;
    QTest::newRow("E2 tuned to 445 Hz") << 445.0 << Sox::frequencyOf(40, 0, 445.0) << 40 << 0.0;
    // 1200 × log2(440 / 450) ≈ -38.9 cents, the value a reading taken against a 450 Hz A4 should
    // show.
    QTest::newRow("440 Hz against 450 Hz, 39 cents flat") << 450.0 << 440.0 << 69 << -38.9;
    // The rows expect a reference outside 430 to 450 to be treated as the nearest end: 400 acts as
    // 430, and 500 below acts as 450.
    QTest::newRow("a reference below the range is 430 Hz") << 400.0 << 430.0 << 69 << 0.0;
    QTest::newRow("a reference above the range is 450 Hz") << 500.0 << 450.0 << 69 << 0.0;
}

void ListenTest::tuningReference() {
    QFETCH(double, reference);
    QFETCH(double, frequency);
    QFETCH(int, note);
    QFETCH(double, cents);
    std::vector<float> tone =
        Render({QStringLiteral("synth"), QStringLiteral("0.5"), QStringLiteral("sine"), QString::number(frequency)});
    ScaleToPeak(tone, 0.5f);
    // Only the reference changes here; the gate stays at its default of -45 dB.
    const std::vector<HeardNote> heard = Listen(AfterSilence(tone), reference);
    QVERIFY2(heard.size() == 1, qPrintable(Describe(heard)));
    QCOMPARE(heard.front().midiNote, note);
    // Within the 5 cents a tuner's needle shows at the lowest notes.
    QVERIFY2(std::abs(heard.front().cents - cents) <= 5.0, qPrintable(Describe(heard)));
}

void ListenTest::gate_data() {
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("gate");
    QTest::addColumn<bool>("heard");
    // A sine's level is 3 dB below its peak: a peak of 0.01 is -43 dB.
    QTest::newRow("above the gate") << 0.01 << -50.0 << true;
    QTest::newRow("below the gate") << 0.01 << -40.0 << false;
    QTest::newRow("a quiet note, a sensitive gate") << 0.001 << -70.0 << true;
}

void ListenTest::gate() {
    QFETCH(double, peak);
    QFETCH(double, gate);
    QFETCH(bool, heard);
    std::vector<float> tone =
        Render({QStringLiteral("synth"), QStringLiteral("0.5"), QStringLiteral("sine"), QStringLiteral("196")});
    ScaleToPeak(tone, float(peak));
    // The count is compared as an unsigned value, to match vector::size().
    QCOMPARE(Listen(AfterSilence(tone), 440.0, gate).size(), heard ? 1u : 0u);
}

QTEST_GUILESS_MAIN(ListenTest)
#include "tst_listen.moc"
