#include "progress/window/NoteView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

NoteView::NoteView(NotePicture picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NoteView::setImage(const QImage& image) {
    m_image = image;
    setFixedSize(m_image.size() * m_zoom);
    update();
}

void NoteView::setZoom(int zoom) {
    m_zoom = std::max(zoom, 1);
    setFixedSize(m_image.size() * m_zoom);
    update();
}

void NoteView::paintEvent(QPaintEvent*) {
    // Without smooth transformation every pixel becomes a square block.
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(0, 0), m_image.size() * m_zoom), m_image);
}

void NoteView::mouseMoveEvent(QMouseEvent* event) {
    if (m_hover)
        m_hover(m_picture, event->position().toPoint() / m_zoom);
}

void NoteView::leaveEvent(QEvent*) {
    if (m_hover)
        m_hover(m_picture, std::nullopt);
}
