#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// "r,g,b" of a colour, so that a failing comparison names both colours.
QString rgb(const QColor& colour);
QString rgbAt(const QImage& image, int x, int y);
