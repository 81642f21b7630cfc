#pragma once

#include <QColor>

// Legibility of one colour on another, measured the way accessibility
// guidance measures it: relative luminance of the sRGB colours, and the
// ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, from 1 to 21.
namespace Contrast {

// A normal text needs a ratio of at least this much on its background.
inline constexpr double Legible = 4.5;

double luminance(const QColor& colour);
double ratio(const QColor& a, const QColor& b);
// A background darker than the middle grey: the drawing then uses light
// inks instead of black.
bool isDark(const QColor& background);
// The darkest grey (on a dark background) or the lightest grey (on a light
// one) that still reaches the ratio wanted, so it stands out as little as
// that ratio allows; white or black when none does.
QColor greyWithRatio(const QColor& background, double wanted);

} // namespace Contrast
