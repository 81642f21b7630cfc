#pragma once

#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QRect>

class QWidget;

// Whole-number zoom of widgets laid out by fixed geometry. Every place and
// size, frame line, own font, icon size and label picture is n times its
// value at zoom 1. Values are divided by the zoom they have now and
// multiplied by the new one; since every value at a zoom is a multiple of
// it, zooming back and forth never drifts.

// A window that shows its controls zoom times as large. The controls in it
// (and the menus that drop from it) find the zoom through it, so the window
// tells nobody else when it changes.
class ZoomedWindow {
public:
    int windowZoom() const { return m_zoom; }
    void setWindowZoom(int zoom) { m_zoom = zoom; }

protected:
    ZoomedWindow() = default;
    ZoomedWindow(const ZoomedWindow&) = default;
    ZoomedWindow& operator=(const ZoomedWindow&) = default;
    ~ZoomedWindow() = default;

private:
    int m_zoom = 1;
};

namespace WidgetZoom {

// The zoom of the window a widget belongs to: a menu's is the window it
// drops from; a window that is not zoomed (a message box) shows its controls
// at their size, 1.
int zoomOf(const QWidget* widget);

QRect scaled(const QRect& rect, int from, int to);
// A font n times as large: pixel sizes stay whole pixels.
QFont scaledFont(QFont font, int from, int to);
// A picture enlarged pixel by pixel (n by n blocks), never smoothed.
QPixmap blockScaled(const QPixmap& picture, int zoom);

// A picture cursor enlarged the same way, its hot spot with it; a cursor of
// the desktop's own shapes as it is.
QCursor blockScaled(const QCursor& cursor, int zoom);

// The widget's own look: its font when it has one of its own, its frame
// lines, its icon size and, for a label, its picture, and a picture cursor
// of its own (pictures and cursors kept at zoom 1 the first time and
// enlarged from that).
void zoomLook(QWidget* widget, int from, int to);
// Every child widget below parent that is not a window of its own: place,
// size and look.
void zoomChildren(QWidget* parent, int from, int to);
// Brings a zoomed window of fixed size (a dialog) from its zoom to another:
// its font, size and every child.
void zoomWindow(QWidget* window, ZoomedWindow& zoomed, int zoom);

// A window laid out by layouts, made at zoom 1 and shown at zoom: the
// margins and spacing of every layout in it (those the style gives as well
// as those set) and the pictures of its buttons become zoom times as large.
// The fonts grow with the window's own font, which the layouts then follow.
void zoomLaidOutWindow(QWidget* window, int zoom);

} // namespace WidgetZoom
