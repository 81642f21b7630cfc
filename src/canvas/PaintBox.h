#pragma once

#include "canvas/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <vector>

// A control without a picture of its own: it holds a backing image the size
// of the box, which its paint handler redraws in full when the box is first
// shown, resized or explicitly repainted. Drawing done at other times goes
// into the same image and shows at once, so the screen always shows what the
// canvas holds and any pixel can be read back.
//
// At a zoom of n the box is n times its design size on the screen while the
// image keeps the design size: every picture is drawn in design pixels and
// shown as n by n blocks, so drawings, read-backs and hit tests stay those
// of zoom 1, and pointer positions reach the handlers in design pixels.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void()>;
    using PointerHandler = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)>;

    explicit PaintBox(QWidget* parent = nullptr);

    // A canvas on the backing image; whatever it draws is scheduled for the
    // screen. The image follows the box's size.
    Canvas canvas();
    const QImage& image() const { return m_image; }

    // Whole-number magnification on the screen, 1 or more. The box's own
    // size is then n times its image's; the image is redrawn only when its
    // design size changes.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }
    // The box's size in design pixels: its picture's size.
    QSize designSize() const { return size() / m_zoom; }

    void setPaintHandler(PaintHandler handler) { m_paint = std::move(handler); }
    // Drawn over the image on the screen at every paint, at the box's own
    // resolution, so text stays sharp at every zoom; it is no part of the
    // image, so read-backs and hit tests never see it. The painter's
    // coordinates are the screen's: design pixels times the zoom.
    using OverlayHandler = std::function<void(QPainter& painter, int zoom)>;
    void setOverlayHandler(OverlayHandler handler) {
        m_overlay = std::move(handler);
        update();
    }
    void setMouseDownHandler(PointerHandler handler) { m_mouseDown = std::move(handler); }
    void setMouseMoveHandler(PointerHandler handler) { m_mouseMove = std::move(handler); }
    void setMouseUpHandler(PointerHandler handler) { m_mouseUp = std::move(handler); }
    // Called whenever no press on the box can still end in a release here:
    // a modal window blocks the box's window (that window takes the
    // release), or the pointer moves with no button held (the release went
    // elsewhere). Also called when no press was in progress.
    void setPressLostHandler(std::function<void()> handler) { m_pressLost = std::move(handler); }

    // Runs the paint handler now (erasing to the background first when asked)
    // and shows the result at once, without waiting for the event loop.
    void repaintNow(bool eraseBackground = true);

    // Every rectangle drawn since the last reset, for measuring how much of
    // the box a change redraws. Recording starts with the first reset, so a
    // box that nobody measures keeps no list.
    QRegion drawnRegion() const;
    int drawCount() const { return static_cast<int>(m_drawn.size()); }
    void resetDrawnRegion() {
        m_drawn.clear();
        m_recording = true;
    }

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void matchImageToSize();
    void eraseImage();
    void followColourScheme();
    void touched(const QRect& rect);
    // A pointer position in design pixels: floored, so that a point left of
    // or above the box stays outside it.
    QPoint designPoint(const QMouseEvent* event) const;

    QImage m_image;
    // The background colour the image was last erased with.
    QColor m_background;
    PaintHandler m_paint;
    OverlayHandler m_overlay;
    PointerHandler m_mouseDown, m_mouseMove, m_mouseUp;
    std::function<void()> m_pressLost;
    // Kept as a plain list: a region union per drawing call would cost more
    // than drawing a short line.
    std::vector<QRect> m_drawn;
    bool m_recording = false;
    bool m_painted = false;
    int m_zoom = 1;
};
