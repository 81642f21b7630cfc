/*
 * Shows one note picture enlarged a whole number of times and draws its labels over it at the
 * enlarged size, then reports pointer positions in the picture's own pixels. setPicture stores the
 * labels and hands the image to setImage, and setImage and setZoom both fix the widget's size to
 * the image size times the zoom, so the layout always sees the painted size. paintEvent scales
 * every label box by the same zoom. mouseMoveEvent divides by it, which puts hover points back in
 * picture coordinates.
 */
#include "progress/window/NoteView.h"

#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Mouse tracking makes move events arrive without a button held, so hovering alone reaches the
// handler; the fixed size policy keeps layouts from stretching the picture.
NoteView::NoteView(NotePicture picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NoteView::setImage(const QImage& image) {
    m_image = image;
    setFixedSize(m_image.size() * m_zoom);
    update();
}

void NoteView::setPicture(const LabelledPicture& picture) {
    m_labels = picture.labels;
    setImage(picture.image);
}

void NoteView::setZoom(int zoom) {
    // A zoom below 1 is taken as 1, so the size is never zero and the division in mouseMoveEvent
    // never divides by zero.
    m_zoom = std::max(zoom, 1);
    setFixedSize(m_image.size() * m_zoom);
    update();
}

void NoteView::paintEvent(QPaintEvent*) {
    // Without smooth transformation every pixel becomes a square block.
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(0, 0), m_image.size() * m_zoom), m_image);
    if (m_labels.empty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = this->font();
    for (const PictureLabel& label : m_labels) {
        const QRect box(label.box.topLeft() * m_zoom, label.box.size() * m_zoom);
        // As large as the box's height allows, smaller where the text would
        // reach past its sides.
        int pixels = std::max(box.height() - 2 * m_zoom, 6);
        font.setPixelSize(pixels);
        // Shrinks one pixel at a time until the text fits the box's width, but never below 6, so
        // very long text may still overflow; TextDontClip below lets it show whole.
        while (pixels > 6 && QFontMetrics(font).horizontalAdvance(label.text) > box.width()) {
            font.setPixelSize(--pixels);
        }
        painter.setFont(font);
        // A fully transparent plate colour means no backing plate; otherwise the plate covers the
        // centred text's bounds plus one zoomed pixel on each side.
        if (qAlpha(label.plate) != 0) {
            const QRect text = painter.fontMetrics().boundingRect(box, Qt::AlignCenter | Qt::TextSingleLine, label.text);
            painter.fillRect(text.adjusted(-m_zoom, 0, m_zoom, 0), QColor::fromRgba(label.plate));
        }
        painter.setPen(QColor(label.colour));
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, label.text);
    }
}

void NoteView::mouseMoveEvent(QMouseEvent* event) {
    if (m_hover)
        m_hover(m_picture, event->position().toPoint() / m_zoom);
}

void NoteView::leaveEvent(QEvent*) {
    if (m_hover)
        m_hover(m_picture, std::nullopt);
}
