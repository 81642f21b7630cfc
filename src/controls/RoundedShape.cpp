/*
 * Paints a filled rounded rectangle with a one-pixel outline over the whole widget, in the colours
 * given at construction.
 */
#include "controls/RoundedShape.h"

#include <QPainter>

#include <algorithm>

RoundedShape::RoundedShape(const QColor& fill, QWidget* parent, const QColor& outline)
    : QWidget(parent), m_fill(fill), m_outline(outline) {}

void RoundedShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(m_outline, 1));
    painter.setBrush(m_fill);
    // Divides whole numbers first: a 30 by 50 widget gives 30 / 4 = 7, so a radius of 3.5.
    const qreal radius = std::min(width(), height()) / 4 / 2.0;
    // The outline runs along the outermost pixels, inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0, 0, -1, -1), radius, radius);
}
