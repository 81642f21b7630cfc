/*
 * Formats a colour as red, green and blue separated by commas, dropping alpha, for test messages.
 */
#include "Colours.h"

QString rgb(const QColor& colour) {
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString rgbAt(const QImage& image, int x, int y) { return rgb(QColor(image.pixel(x, y))); }
