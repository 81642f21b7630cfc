#pragma once

#include "progress/NotePictures.h"

#include <QImage>
#include <QWidget>

#include <functional>

// One of the notes section's pictures, shown at its own size. Resting the
// pointer on it reports the point, so the window can say which note is
// there; leaving it reports nothing.
class NoteView : public QWidget {
public:
    using HoverHandler = std::function<void(NotePicture picture, std::optional<QPoint> at)>;

    NoteView(NotePicture picture, QWidget* parent);

    NotePicture picture() const { return m_picture; }
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    void setHoverHandler(HoverHandler handler) { m_hover = std::move(handler); }

    QSize sizeHint() const override { return m_image.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    NotePicture m_picture;
    QImage m_image;
    HoverHandler m_hover;
};
