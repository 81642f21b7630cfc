/*
 * Changes two scroll bar metrics and one style hint of the wrapped style, and passes every other
 * query on to QProxyStyle unchanged.
 */
#include "window/ScrollBarStyle.h"

#include "controls/WidgetZoom.h"

#include <QStyleOption>
#include <QWidget>

#include <algorithm>

int ScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // The minimum thumb length is the shorter side of the option's rectangle, or of the widget's
    // when there is no option. An empty rectangle falls through to the wrapped style's minimum.
    if (metric == PM_ScrollBarSliderMin) {
        // The bar's thickness: its height when horizontal.
        const QRect bounds = option ? option->rect : widget ? widget->rect() : QRect();
        if (!bounds.isEmpty())
            return std::min(bounds.width(), bounds.height());
    }
    if (metric == PM_ScrollBarExtent)
        return QProxyStyle::pixelMetric(metric, option, widget) * WidgetZoom::zoomOf(widget);
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ScrollBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
