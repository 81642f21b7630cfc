#pragma once

#include <QImage>
#include <QRgb>

// The pixels of one row of a 32-bit image (RGB32 or ARGB32). QImage hands a
// row out as bytes; in these formats it is an array of QRgb, aligned for
// them, and this is the one place the bytes are taken as pixels.
inline QRgb* PixelRow(QImage& image, int y) { return static_cast<QRgb*>(static_cast<void*>(image.scanLine(y))); }

inline const QRgb* PixelRow(const QImage& image, int y) {
    return static_cast<const QRgb*>(static_cast<const void*>(image.constScanLine(y)));
}
