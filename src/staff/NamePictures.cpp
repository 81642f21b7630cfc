/*
 * Draws the name pictures: one bold font size is chosen that fits every name, then each name is
 * painted centred on a transparent picture, first three times in white shifted up and left, then
 * once in its ink on top.
 */
#include "staff/NamePictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {
// The inks of the letter pictures.
constexpr QRgb EnabledInk = qRgb(0x00, 0x00, 0x00);
constexpr QRgb DisabledInk = qRgb(0x7B, 0x7B, 0x7B);
constexpr QRgb EdgeInk = qRgb(0xFF, 0xFF, 0xFF);

// The largest bold font whose widest name fits the picture, leaving room
// for the white edge, and whose capitals stand no taller than a letter's.
QFont FittingFont(const QStringList& names, int zoom) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    // One pixel per zoom is kept free for the white edge drawn to the left; at zoom 2 the names
    // may be 42 pixels wide.
    const int room = (NamePictureSize.width() - 1) * zoom;
    const int tallest = 13 * zoom;
    // Tries sizes from 16 per zoom downward; if none fits, the loop ends with the font at 5
    // pixels.
    for (int pixels = 16 * zoom; pixels > 4; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& name : names)
            widest = std::max(widest, metrics.horizontalAdvance(name));
        if (widest <= room && metrics.capHeight() <= tallest)
            return font;
    }
    return font;
}
} // namespace

std::vector<QImage> DrawNamePictures(const QStringList& names, bool enabled, int zoom) {
    zoom = std::max(zoom, 1);
    const QFont font = FittingFont(names, zoom);
    const QFontMetrics metrics(font);
    const QSize size = NamePictureSize * zoom;
    std::vector<QImage> pictures;
    pictures.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Centred, the capitals' middle on the picture's middle.
        const int x = (size.width() - metrics.horizontalAdvance(name)) / 2;
        // At height 16 with capitals 11 pixels tall, the baseline is 13, so the capitals span rows
        // 2 to 13.
        const int baseline = (size.height() + metrics.capHeight()) / 2;
        painter.setPen(QColor(EdgeInk));
        // The edge goes down first so the ink drawn next covers it, leaving white only up and to
        // the left.
        for (const QPoint& offset : {QPoint(-zoom, 0), QPoint(0, -zoom), QPoint(-zoom, -zoom)})
            painter.drawText(QPoint(x, baseline) + offset, name);
        painter.setPen(QColor(enabled ? EnabledInk : DisabledInk));
        painter.drawText(QPoint(x, baseline), name);
        painter.end();
        pictures.push_back(picture);
    }
    return pictures;
}
