#include "progress/window/NoteView.h"

#include <QMouseEvent>
#include <QPainter>

NoteView::NoteView(NotePicture picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NoteView::setImage(const QImage& image) {
    m_image = image;
    setFixedSize(m_image.size());
    update();
}

void NoteView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void NoteView::mouseMoveEvent(QMouseEvent* event) {
    if (m_hover)
        m_hover(m_picture, event->position().toPoint());
}

void NoteView::leaveEvent(QEvent*) {
    if (m_hover)
        m_hover(m_picture, std::nullopt);
}
