#pragma once

#include "progress/NotePictures.h"

#include <QImage>
#include <QWidget>

#include <functional>

// One of the progress window's pictures, shown at its own size or enlarged a
// whole number of times, pixel for pixel, when the window has room; its
// texts are drawn at the enlarged size, so they stay sharp. Resting
// the pointer on it reports the point in the picture's own pixels, so the
// window can say which note is there; leaving it reports nothing.
class NoteView : public QWidget {
public:
    using HoverHandler = std::function<void(NotePicture picture, std::optional<QPoint> at)>;

    NoteView(NotePicture picture, QWidget* parent);

    NotePicture picture() const { return m_picture; }
    void setImage(const QImage& image);
    // The picture with the texts drawn over it.
    void setPicture(const LabelledPicture& picture);
    const QImage& image() const { return m_image; }
    const std::vector<PictureLabel>& labels() const { return m_labels; }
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
    std::vector<PictureLabel> m_labels;
    int m_zoom = 1;
    HoverHandler m_hover;
};
