#pragma once

#include "progress/NotePictures.h"

#include <QImage>
#include <QWidget>

#include <functional>

// One of the notes section's pictures, shown at its own size or enlarged a
// whole number of times, pixel for pixel, when the window has room. Resting
// the pointer on it reports the point in the picture's own pixels, so the
// window can say which note is there; leaving it reports nothing.
class NoteView : public QWidget {
public:
    using HoverHandler = std::function<void(NotePicture picture, std::optional<QPoint> at)>;

    NoteView(NotePicture picture, QWidget* parent);

    NotePicture picture() const { return m_picture; }
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }
    void setHoverHandler(HoverHandler handler) { m_hover = std::move(handler); }

    QSize sizeHint() const override { return m_image.size() * m_zoom; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    NotePicture m_picture;
    QImage m_image;
    int m_zoom = 1;
    HoverHandler m_hover;
};
