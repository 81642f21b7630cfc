#pragma once

#include <QProxyStyle>

// The level scroll bar's style. The bar has no page to scale its thumb by,
// so the thumb is a square as high as the bar, whatever the desktop style's
// minimum; with twelve levels on a short track the thumb then moves visibly
// from level to level. A click in the trough steps one page, a single level,
// on every desktop style, rather than jumping to the point clicked. The
// arrows are as many times as wide as the bar's window is zoomed.
class ScrollBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
