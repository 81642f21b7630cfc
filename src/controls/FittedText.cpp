/*
 * Fits a label's or check box's text to its room by shrinking the font, restoring the recorded
 * font and width first and scaling them to the widget's present zoom. The first call stores the
 * widget's font, zoom and width as dynamic properties. Every later call starts again from those,
 * so a text that fits again gets its full font back. Before any shrinking, a positive spareRight
 * widens the widget once.
 */
#include "controls/FittedText.h"

#include "controls/WidgetZoom.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace {
// The font the widget was given, and the zoom it was given at.
constexpr char DesignFontProperty[] = "quaveletDesignFont";
// Stored once, so later calls never take an already shrunk font or widened width as the starting
// point.
constexpr char DesignZoomProperty[] = "quaveletDesignZoom";
constexpr char DesignWidthProperty[] = "quaveletDesignWidth";
constexpr qreal SmallestShare = 2.0 / 3.0;

QString ShownText(const QString& text) { return QString(text).remove(u'&'); }
} // namespace

bool TextFitsRoom(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return true;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return label->fontMetrics().horizontalAdvance(ShownText(label->text())) <= label->contentsRect().width();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget))
        return box->sizeHint().width() <= box->width();
    return true;
}

void FitTextToRoom(QWidget* widget, int spareRight) {
    const int zoom = WidgetZoom::zoomOf(widget);
    if (!widget->property(DesignFontProperty).isValid()) {
        widget->setProperty(DesignFontProperty, widget->font());
        widget->setProperty(DesignZoomProperty, zoom);
        widget->setProperty(DesignWidthProperty, widget->width());
    }
    const int designZoom = widget->property(DesignZoomProperty).toInt();
    const QFont design =
        WidgetZoom::scaledFont(widget->property(DesignFontProperty).value<QFont>(), designZoom, zoom);
    // Divides before multiplying: a width of 101 recorded at zoom 2 becomes 50, then 100 at zoom
    // 2.
    const int designWidth = widget->property(DesignWidthProperty).toInt() / designZoom * zoom;
    // A widget that never had to shrink keeps the font it inherits.
    if (widget->font() != design)
        widget->setFont(design);
    if (widget->width() != designWidth)
        widget->resize(designWidth, widget->height());
    if (TextFitsRoom(widget))
        return;
    if (spareRight > 0) {
        // The spare room is given in zoom-1 pixels, so it grows with the zoom like the width.
        widget->resize(designWidth + spareRight * zoom, widget->height());
        if (TextFitsRoom(widget))
            return;
    }
    const bool points = design.pointSizeF() > 0;
    const qreal full = points ? design.pointSizeF() : design.pixelSize();
    const qreal step = points ? 0.5 : 1.0;
    QFont smaller = design;
    // Steps down half a point, or one pixel for a pixel-sized font; a 9-point font is tried at
    // 8.5, 8, 7.5 and so on down to about 6. If none fits, the last size tried stays.
    for (qreal size = full - step; size >= full * SmallestShare; size -= step) {
        if (points)
            smaller.setPointSizeF(size);
        else
            smaller.setPixelSize(int(size));
        widget->setFont(smaller);
        if (TextFitsRoom(widget))
            return;
    }
}
