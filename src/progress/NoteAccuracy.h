#pragma once

#include <QColor>
#include <QString>

#include <algorithm>
#include <array>

// How well a note is read, as one of a few bands with a colour each: few
// bands read faster at a glance than a smooth scale, and the legend can name
// them. Shared by the pictures and the window's legend.
struct AccuracyBand {
    int fromPercent; // the band holds accuracies from this percentage up
    QRgb colour;
    const char* name;
};

// From the best band down; a note never asked has a colour of its own.
inline constexpr std::array<AccuracyBand, 4> AccuracyBands = {{
    {90, qRgb(0, 150, 0), "90% or more right"},
    {75, qRgb(150, 150, 0), "75 to 89%"},
    {50, qRgb(230, 110, 0), "50 to 74%"},
    {0, qRgb(210, 0, 0), "under 50%"},
}};
inline constexpr QRgb NotAskedColour = qRgb(150, 150, 160);
inline constexpr char NotAskedName[] = "not asked yet";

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
    const int percent = WholePercent(right, asked);
    for (const AccuracyBand& band : AccuracyBands)
        if (percent >= band.fromPercent)
            return QColor(band.colour);
    return QColor(AccuracyBands.back().colour);
}
