/*
 * Scales a window's child widgets from one whole-number zoom to another and records the zoom on
 * the top-level window. zoomChildren walks the widget tree depth first. For each child, zoomLook
 * scales its own font, frame lines, icon size and label picture, then its geometry. A label keeps
 * its zoom-1 picture in a property, and every later zoom is redrawn from that picture with blocky
 * scaling.
 */
#include "platform/WidgetZoom.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {
// The property is set on the top-level window, so every widget inside it shares one zoom.
constexpr char ZoomProperty[] = "quaveletZoom";
// A label's picture at zoom 1, from which every zoom is drawn.
constexpr char DesignPictureProperty[] = "quaveletDesignPicture";

// Divides before multiplying: 12 from zoom 2 to zoom 3 gives 12 / 2 * 3 = 18.
int scaledValue(int value, int from, int to) { return value / from * to; }
} // namespace

int WidgetZoom::zoomOf(const QWidget* widget) {
    if (!widget)
        return 1;
    // A window that never had a zoom set, or holds one below 1, reads as zoom 1.
    const QVariant zoom = widget->window()->property(ZoomProperty);
    return zoom.isValid() ? std::max(zoom.toInt(), 1) : 1;
}

void WidgetZoom::setZoomOf(QWidget* window, int zoom) { window->setProperty(ZoomProperty, zoom); }

QRect WidgetZoom::scaled(const QRect& rect, int from, int to) {
    return {scaledValue(rect.x(), from, to), scaledValue(rect.y(), from, to), scaledValue(rect.width(), from, to),
            scaledValue(rect.height(), from, to)};
}

QFont WidgetZoom::scaledFont(QFont font, int from, int to) {
    // Pixel-sized fonts are scaled in whole pixels; point-sized ones in floating point, so 10 pt
    // from 2 to 3 becomes 15.0 pt.
    if (font.pixelSize() > 0)
        font.setPixelSize(scaledValue(font.pixelSize(), from, to));
    else
        font.setPointSizeF(font.pointSizeF() / from * to);
    return font;
}

QPixmap WidgetZoom::blockScaled(const QPixmap& picture, int zoom) {
    // FastTransformation repeats pixels without smoothing, so each source pixel becomes a
    // zoom-by-zoom block.
    if (zoom == 1 || picture.isNull())
        return picture;
    return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void WidgetZoom::zoomLook(QWidget* widget, int from, int to) {
    // Only a font set on the widget itself is scaled; an inherited font follows its already scaled
    // parent and would otherwise be scaled twice.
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
            // The design picture is captured only when zooming from 1; a label first met at
            // another zoom with none stored keeps its picture unchanged.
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
    // Equal zooms return at once, so setting the current zoom again changes nothing.
    if (from == to)
        return;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Child windows such as dialogs are skipped: zoomOf reads the zoom from each widget's own
        // window.
        if (!child || child->isWindow())
            continue;
        zoomLook(child, from, to);
        // Geometry is scaled before recursing, and grandchildren are positioned relative to this
        // child.
        child->setGeometry(scaled(child->geometry(), from, to));
        zoomChildren(child, from, to);
    }
}
