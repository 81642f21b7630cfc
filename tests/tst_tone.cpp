#include "PitchMeasure.h"
#include "sound/NotePitch.h"
#include "sound/ToneSynth.h"

#include <QTest>

#include <algorithm>
#include <cmath>

// The tone played after an answer, rendered without a sound device: its
// pitch for every Step, its shape, and one tone cut off by the next.
class TestTone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStep_data();
    void everyStep();
    void cutOffWithoutStep_data();
    void cutOffWithoutStep();
};

namespace {

constexpr int Rate = 48000;

// Where the pitch is measured: past the attack, over a few periods of the
// lowest note.
constexpr std::size_t MeasureFrom = Rate / 20;
constexpr std::size_t MeasureLength = 2048;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * Rate)); }

// The largest change from one sample to the next over [from, to).
double LargestStep(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double largest = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < samples.size(); ++i)
        largest = std::max(largest, std::fabs(double(samples[i]) - double(samples[i - 1])));
    return largest;
}

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * double(samples[i]);
    return std::sqrt(sum / double(to - from));
}

} // namespace

void TestTone::everyStep_data() {
    // Each Step with its note and its key number on a MIDI keyboard (A4 = 69),
    // from which the equal-tempered pitch follows.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("key");
    const char* const names[] = {"E2", "F2", "G2", "A2", "B2", "C3", "D3", "E3", "F3", "G3", "A3", "B3", "C4",
                                 "D4", "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5", "F5", "G5", "A5", "B5"};
    const int keys[] = {40, 41, 43, 45, 47, 48, 50, 52, 53, 55, 57, 59, 60,
                        62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83};
    for (int step = 0; step < 26; ++step)
        QTest::newRow(names[step]) << step << keys[step];
}

void TestTone::everyStep() {
    QFETCH(int, step);
    QFETCH(int, key);
    const double pitch = 440.0 * std::pow(2.0, (key - 69) / 12.0);
    QVERIFY(std::fabs(PitchOfStep(step) - pitch) < 1e-9 * pitch);

    const std::vector<float> tone = RenderTone(PitchOfStep(step), Rate);
    QCOMPARE(tone.size(), Samples(ToneShape::LengthSeconds));
    const double measured = MeasurePitch(tone, MeasureFrom, MeasureLength, Rate);
    QVERIFY2(std::fabs(measured - pitch) <= 0.003 * pitch,
             qPrintable(QStringLiteral("measured %1 Hz for %2 Hz").arg(measured).arg(pitch)));

    // It begins and ends on silence, so that neither end clicks.
    QVERIFY2(std::fabs(tone.front()) < 1e-3f, qPrintable(QString::number(tone.front())));
    QVERIFY2(std::fabs(tone.back()) < 1e-3f, qPrintable(QString::number(tone.back())));
    // Loud enough to hear, never clipped.
    const float peak = std::fabs(*std::max_element(tone.begin(), tone.end(), [](float a, float b) {
        return std::fabs(a) < std::fabs(b);
    }));
    QVERIFY2(peak > 0.2f && peak <= float(ToneShape::Peak), qPrintable(QString::number(peak)));
    // Struck, then dying away: loudest within its first 20 ms, and 30 dB
    // down once a second has passed.
    const auto loudest = std::max_element(tone.begin(), tone.end(), [](float a, float b) {
        return std::fabs(a) < std::fabs(b);
    });
    QVERIFY(std::size_t(loudest - tone.begin()) < Samples(0.02));
    QVERIFY(Rms(tone, Samples(0.9), Samples(1.0)) < 0.032 * Rms(tone, Samples(0.0), Samples(0.1)));
}

void TestTone::cutOffWithoutStep_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("after"); // seconds into the first tone
    QTest::newRow("low by low, at its loudest") << 0 << 1 << 0.01;
    QTest::newRow("low by high") << 0 << 25 << 0.3;
    QTest::newRow("high by low") << 25 << 0 << 0.05;
    QTest::newRow("the same note again") << 12 << 12 << 0.2;
    QTest::newRow("during the first one's attack") << 5 << 9 << 0.002;
}

void TestTone::cutOffWithoutStep() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, after);
    const std::size_t cut = Samples(after);
    const std::size_t total = cut + Samples(0.2);

    ToneMixer mixer(Rate);
    std::vector<float> played(total);
    mixer.start(PitchOfStep(first));
    mixer.render(played.data(), cut);
    mixer.start(PitchOfStep(second));
    mixer.render(played.data() + cut, total - cut);

    // Each tone alone moves by at most its own largest step; the two
    // together, while the first fades, by no more than both at once. A tone
    // stopped dead would jump by its whole height.
    const std::vector<float> firstAlone = RenderTone(PitchOfStep(first), Rate);
    const std::vector<float> secondAlone = RenderTone(PitchOfStep(second), Rate);
    const double allowed = LargestStep(firstAlone, cut, cut + Samples(0.02)) + LargestStep(secondAlone, 0, Samples(0.02));
    const double largest = LargestStep(played, cut > 0 ? cut - 1 : 0, cut + Samples(0.02));
    QVERIFY2(largest <= allowed * 1.01, qPrintable(QStringLiteral("step %1, allowed %2").arg(largest).arg(allowed)));
    for (float value : played)
        QVERIFY(std::fabs(value) <= 1.0f);

    // Once the fade is over only the second tone sounds, from its start.
    const std::size_t faded = cut + Samples(ToneShape::CutOffSeconds) + 1;
    for (std::size_t i = faded; i < total; ++i)
        QCOMPARE(played[i], secondAlone[i - cut]);
    QVERIFY(mixer.sounding());
}

QTEST_GUILESS_MAIN(TestTone)
#include "tst_tone.moc"
