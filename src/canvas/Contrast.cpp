/*
 * Computes a colour's relative luminance from its linearised sRGB channels and the contrast ratio
 * of two colours. It also judges a background dark or light and finds a grey level that reaches a
 * wanted ratio against it.
 */
#include "canvas/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {
double channel(int value) {
    const double c = value / 255.0;
    // Maps 0..255 to linear light 0..1. For example, 128 gives about 0.216.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

double Contrast::luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

double Contrast::ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The result is always at least 1. Black against white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Contrast::isDark(const QColor& background) {
    // Middle grey (128) has a luminance of about 0.22: where black and white
    // read about equally well.
    return luminance(background) < 0.18;
}

QColor Contrast::greyWithRatio(const QColor& background, double wanted) {
    // Dark backgrounds are scanned from level 0 upward and light ones from 255 downward. The first
    // grey reaching the wanted ratio is returned, or white or black when none does.
    if (isDark(background)) {
        for (int level = 0; level <= 255; ++level)
            if (ratio(QColor(level, level, level), background) >= wanted)
                return QColor(level, level, level);
        return Qt::white;
    }
    for (int level = 255; level >= 0; --level)
        if (ratio(QColor(level, level, level), background) >= wanted)
            return QColor(level, level, level);
    return Qt::black;
}
