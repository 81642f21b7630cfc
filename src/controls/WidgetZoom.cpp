/*
 * Scales widgets by a whole-number zoom. zoomWindow brings a fixed-size window from its current
 * zoom to a new one by scaling its font and size; zoomChildren then walks every descendant that is
 * not a window, scaling its geometry and, through zoomLook, its own font, frame lines, icon size,
 * label picture and cursor. Label pictures and cursors are stored as properties the first time
 * they are seen at zoom 1 and are always enlarged from that copy. zoomLaidOutWindow is a separate,
 * one-time path for layout-driven windows made at zoom 1.
 */
#include "controls/WidgetZoom.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace {
// A label's picture and a widget's cursor at zoom 1, from which every zoom
// is drawn.
constexpr char DesignPictureProperty[] = "quaveletDesignPicture";
constexpr char DesignCursorProperty[] = "quaveletDesignCursor";

// Goes through QImage with FastTransformation, so each bitmap pixel becomes a zoom by zoom block.
QBitmap blockScaledBitmap(const QBitmap& bitmap, int zoom) {
    return QBitmap::fromImage(
        bitmap.toImage().scaled(bitmap.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Divides before multiplying: 14 at zoom 2 taken to zoom 3 gives 14 / 2 * 3 = 21, exact because
// every value at a zoom is a multiple of it.
int scaledValue(int value, int from, int to) { return value / from * to; }
} // namespace

int WidgetZoom::zoomOf(const QWidget* widget) {
    // A popup does not stop the walk, so a menu reaches the window it drops from; any other window
    // ends it, and the zoom is 1.
    for (const QWidget* place = widget; place; place = place->parentWidget()) {
        if (const auto* zoomed = dynamic_cast<const ZoomedWindow*>(place))
            return std::max(zoomed->windowZoom(), 1);
        if (place->isWindow() && place->windowType() != Qt::Popup)
            break;
    }
    return 1;
}

void WidgetZoom::zoomWindow(QWidget* window, ZoomedWindow& zoomed, int zoom) {
    const int from = zoomed.windowZoom();
    // Nothing changes when the zoom is the same, so the window is left untouched.
    if (from == zoom)
        return;
    zoomed.setWindowZoom(zoom);
    window->setFont(scaledFont(window->font(), from, zoom));
    // For example, 200 by 150 at zoom 2 taken to zoom 3 becomes 300 by 225.
    window->setFixedSize(window->size() / from * zoom);
    zoomChildren(window, from, zoom);
}

QRect WidgetZoom::scaled(const QRect& rect, int from, int to) {
    return {scaledValue(rect.x(), from, to), scaledValue(rect.y(), from, to), scaledValue(rect.width(), from, to),
            scaledValue(rect.height(), from, to)};
}

QFont WidgetZoom::scaledFont(QFont font, int from, int to) {
    // Pixel sizes go through integer scaling and stay whole pixels; point sizes are scaled as
    // fractions.
    if (font.pixelSize() > 0)
        font.setPixelSize(scaledValue(font.pixelSize(), from, to));
    else
        font.setPointSizeF(font.pointSizeF() / from * to);
    return font;
}

QPixmap WidgetZoom::blockScaled(const QPixmap& picture, int zoom) {
    if (zoom == 1 || picture.isNull())
        return picture;
    return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QCursor WidgetZoom::blockScaled(const QCursor& cursor, int zoom) {
    // Only a bitmap cursor has a picture to enlarge; the desktop's own shapes are returned
    // unchanged.
    if (zoom == 1 || cursor.shape() != Qt::BitmapCursor)
        return cursor;
    // The hot spot stays on the same design pixel: (3, 5) at zoom 2 becomes (6, 10).
    const QPoint hotSpot = cursor.hotSpot() * zoom;
    if (!cursor.pixmap().isNull())
        return QCursor(blockScaled(cursor.pixmap(), zoom), hotSpot.x(), hotSpot.y());
    return QCursor(blockScaledBitmap(cursor.bitmap(), zoom), blockScaledBitmap(cursor.mask(), zoom), hotSpot.x(),
                   hotSpot.y());
}

void WidgetZoom::zoomLook(QWidget* widget, int from, int to) {
    // Only a cursor set on this widget itself; a widget without one shows its parent's.
    if (widget->testAttribute(Qt::WA_SetCursor)) {
        QVariant design = widget->property(DesignCursorProperty);
        // The zoom 1 cursor is captured only when from is 1, so one set while already zoomed is
        // left as it is.
        if (!design.isValid() && from == 1) {
            design = QVariant::fromValue(widget->cursor());
            widget->setProperty(DesignCursorProperty, design);
        }
        if (design.isValid())
            widget->setCursor(blockScaled(design.value<QCursor>(), to));
    }
    // Inherited fonts already follow the window font that zoomWindow scales.
    if (widget->testAttribute(Qt::WA_SetFont))
        widget->setFont(scaledFont(widget->font(), from, to));
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        frame->setLineWidth(scaledValue(frame->lineWidth(), from, to));
        frame->setMidLineWidth(scaledValue(frame->midLineWidth(), from, to));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setIconSize(button->iconSize() / from * to);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QPixmap shown = label->pixmap();
        if (!shown.isNull()) {
            QVariant design = label->property(DesignPictureProperty);
            if (!design.isValid() && from == 1) {
                design = QVariant::fromValue(shown);
                label->setProperty(DesignPictureProperty, design);
            }
            if (design.isValid())
                label->setPixmap(blockScaled(design.value<QPixmap>(), to));
        }
    }
}

void WidgetZoom::zoomChildren(QWidget* parent, int from, int to) {
    if (from == to)
        return;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // A child window keeps its own zoom, so it and everything below it are skipped.
        if (!child || child->isWindow())
            continue;
        zoomLook(child, from, to);
        // Geometry is relative to the parent, which the recursion below scales in the same step.
        child->setGeometry(scaled(child->geometry(), from, to));
        zoomChildren(child, from, to);
    }
}

void WidgetZoom::zoomLaidOutWindow(QWidget* window, int zoom) {
    if (zoom == 1)
        return;
    // Margins are multiplied, not divided, because the window is taken to have been laid out at
    // zoom 1.
    for (QLayout* layout : window->findChildren<QLayout*>()) {
        // Read before setting: a layout with nothing set reports the style's
        // values.
        const QMargins margins = layout->contentsMargins();
        const int spacing = layout->spacing();
        layout->setContentsMargins(margins * zoom);
        // A spacing of zero or less is left as it is.
        if (spacing > 0)
            layout->setSpacing(spacing * zoom);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        button->setIconSize(button->iconSize() * zoom);
}
