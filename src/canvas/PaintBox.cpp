#include "canvas/PaintBox.h"

#include "canvas/SystemColors.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PaintBox::matchImageToSize() {
    const QSize wanted = designSize().expandedTo(QSize(1, 1));
    if (m_image.size() == wanted)
        return;
    m_image = QImage(wanted, QImage::Format_RGB32);
    eraseImage();
}

void PaintBox::eraseImage() {
    m_background = ButtonFace();
    m_image.fill(m_background);
}

Canvas PaintBox::canvas() {
    matchImageToSize();
    return Canvas(m_image, [this](const QRect& rect) { touched(rect); });
}

void PaintBox::touched(const QRect& rect) {
    if (m_recording)
        m_drawn.push_back(rect);
    update(QRect(rect.topLeft() * m_zoom, rect.size() * m_zoom));
}

void PaintBox::setZoom(int zoom) {
    zoom = std::max(zoom, 1);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
}

QPoint PaintBox::designPoint(const QMouseEvent* event) const {
    const QPointF at = event->position();
    if (m_zoom == 1)
        return at.toPoint();
    return {int(std::floor(at.x() / m_zoom)), int(std::floor(at.y() / m_zoom))};
}

QRegion PaintBox::drawnRegion() const {
    QRegion region;
    for (const QRect& rect : m_drawn)
        region += rect;
    return region;
}

void PaintBox::repaintNow(bool eraseBackground) {
    matchImageToSize();
    if (eraseBackground) {
        eraseImage();
        update();
    }
    if (m_paint)
        m_paint();
    m_painted = true;
}

void PaintBox::changeEvent(QEvent* event) {
    // A new desktop colour scheme reaches the box as a palette change: the
    // window takes the application's new palette and hands it down.
    if (event->type() == QEvent::PaletteChange)
        followColourScheme();
    QWidget::changeEvent(event);
}

void PaintBox::followColourScheme() {
    // The whole picture is drawn again on the new background at once, so the
    // box never shows old background beside new.
    if (ButtonFace() != m_background)
        repaintNow(true);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    if (!m_painted)
        repaintNow(false);
    QPainter painter(this);
    if (m_zoom == 1) {
        painter.drawImage(event->rect(), m_image, event->rect());
    } else {
        // Whole design pixels that cover the exposed area, each drawn as an
        // n by n block: no smoothing, so every edge stays as sharp as at
        // zoom 1.
        const QRect exposed = event->rect();
        const QRect source = QRect(QPoint(exposed.left() / m_zoom, exposed.top() / m_zoom),
                                   QPoint(exposed.right() / m_zoom, exposed.bottom() / m_zoom)) &
                             m_image.rect();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(source.topLeft() * m_zoom, source.size() * m_zoom), m_image, source);
    }
    if (m_overlay) {
        painter.setClipRect(event->rect());
        m_overlay(painter, m_zoom);
    }
}

void PaintBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize before = m_image.size();
    matchImageToSize();
    if (m_image.size() != before && m_painted)
        repaintNow(false);
}

void PaintBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A parent with a window colour of its own keeps palette changes from
    // the box, so a box shown again after a new colour scheme starts afresh.
    repaintNow(ButtonFace() != m_background);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (m_mouseDown)
        m_mouseDown(event->button(), event->modifiers(), designPoint(event).x(), designPoint(event).y());
}

bool PaintBox::event(QEvent* event) {
    // A modal window opened over this one takes the pointer: a button held
    // now is released over that window, and Qt sends this box no release.
    if (event->type() == QEvent::WindowBlocked && m_pressLost)
        m_pressLost();
    return QWidget::event(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    // A move with no button held: whatever press was in progress has been
    // released somewhere else.
    if (event->buttons() == Qt::NoButton && m_pressLost)
        m_pressLost();
    // Qt delivers moves to the box that took the press also outside it, in
    // the box's own coordinates, for as long as a button is held.
    if (m_mouseMove)
        m_mouseMove(Qt::NoButton, event->modifiers(), designPoint(event).x(), designPoint(event).y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (m_mouseUp)
        m_mouseUp(event->button(), event->modifiers(), designPoint(event).x(), designPoint(event).y());
}
