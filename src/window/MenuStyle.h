#pragma once

#include <QProxyStyle>

// The menus' style.
// - A disabled entry can still be highlighted, so that its hint shows in the
//   status bar and says why it is unavailable.
// - In a menu whose entries carry pictures, each entry has a mark column
//   beside its picture: a bullet for a checked radio entry, a tick for a
//   checked plain entry. (Qt's own styles put a radio bullet under the
//   picture and show a checked picture only as a pressed frame.)
// - A disabled entry shows its normal picture greyed by the style, not the
//   toolbar's drawn disabled picture that the command's icon also carries.
class MenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The width of the mark column, left of the picture.
    static constexpr int MarkWidth = 14;
    // Where an entry's mark is drawn within its rectangle; the column is
    // as many times as wide as the menu's zoom.
    static QRect markRect(const QRect& entry, int zoom = 1);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
