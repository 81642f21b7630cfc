#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>

// How well a note is read, as one of a few bands with a colour each: few
// bands read faster at a glance than a smooth scale, and the legend can name
// them. Shared by the pictures and the window's legend. The colours stay
// apart for readers who do not see red and green, or blue and yellow, apart:
// the good bands are blues, the weak ones orange and dark red, and the bands
// also differ in lightness.
struct AccuracyBand {
    int fromPercent; // the band holds accuracies from this percentage up
    QRgb colour;
    const char* name;
};

// From the best band down; a note never asked, and one asked too rarely to
// judge, have colours of their own.
inline constexpr std::array<AccuracyBand, 4> AccuracyBands = {{
    {90, qRgb(0, 80, 170), QT_TRANSLATE_NOOP("NoteAccuracy", "90% or more right")},
    {75, qRgb(86, 180, 233), QT_TRANSLATE_NOOP("NoteAccuracy", "75 to 89%")},
    {50, qRgb(230, 159, 0), QT_TRANSLATE_NOOP("NoteAccuracy", "50 to 74%")},
    {0, qRgb(170, 30, 0), QT_TRANSLATE_NOOP("NoteAccuracy", "under 50%")},
}};
inline constexpr QRgb NotAskedColour = qRgb(175, 175, 180);
inline constexpr char NotAskedName[] = QT_TRANSLATE_NOOP("NoteAccuracy", "not asked yet");
// One miss in one answer says little about a note: fewer answers than
// this are shown as too few to judge, not as a band.
inline constexpr int FewestAnswersToJudge = 3;
inline constexpr QRgb TooFewColour = qRgb(95, 95, 105);
inline constexpr char TooFewName[] = QT_TRANSLATE_NOOP("NoteAccuracy", "too few answers yet");

// The colour of a note answered `right` times out of `asked`; integer
// percentages, so that 89.9% is not shown as 90%.
// The whole percentage of `right` out of `answers`, rounded down, for any
// counts: 0 without answers.
inline int WholePercent(int right, int answers) {
    return answers > 0 ? static_cast<int>(qint64(std::clamp(right, 0, answers)) * 100 / answers) : 0;
}

inline QColor AccuracyColour(int asked, int right) {
    if (asked <= 0)
        return QColor(NotAskedColour);
    if (asked < FewestAnswersToJudge)
        return QColor(TooFewColour);
    const int percent = WholePercent(right, asked);
    for (const AccuracyBand& band : AccuracyBands)
        if (percent >= band.fromPercent)
            return QColor(band.colour);
    return QColor(AccuracyBands.back().colour);
}
