#include "window/MenuStyle.h"

#include "controls/WidgetZoom.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

// The mark column starts this far into the entry, where Qt's styles start
// their check column.
constexpr int MarkLead = 4;
constexpr int PictureSize = 16;

// An entry that gets the mark column: a plain entry (not a separator or a
// submenu) in a menu with pictures.
const QStyleOptionMenuItem* EntryWithPicture(const QStyleOption* option) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item || item->maxIconWidth <= 0)
        return nullptr;
    if (item->menuItemType != QStyleOptionMenuItem::Normal && item->menuItemType != QStyleOptionMenuItem::DefaultItem)
        return nullptr;
    return item;
}

QColor MarkColour(const QStyleOptionMenuItem& item) {
    if (!(item.state & QStyle::State_Enabled))
        return item.palette.color(QPalette::Disabled, QPalette::Text);
    if (item.state & QStyle::State_Selected)
        return item.palette.color(QPalette::Active, QPalette::HighlightedText);
    return item.palette.color(QPalette::Active, QPalette::Text);
}

// A 6 x 6 round dot in the middle of the column.
void DrawBullet(QPainter* painter, const QRect& column, const QColor& colour) {
    const QPoint centre = column.center();
    const int left = centre.x() - 2;
    const int top = centre.y() - 2;
    painter->fillRect(left + 1, top - 1, 2, 6, colour);
    painter->fillRect(left, top, 4, 4, colour);
    painter->fillRect(left - 1, top + 1, 6, 2, colour);
}

// A tick 7 pixels wide and 3 thick: down from the left, then up to the right.
void DrawTick(QPainter* painter, const QRect& column, const QColor& colour) {
    const QPoint centre = column.center();
    const int left = centre.x() - 3;
    const int top = centre.y() - 3;
    for (int i = 0; i < 7; ++i) {
        const int y = i < 3 ? top + 2 + i : top + 4 - (i - 2);
        painter->fillRect(left + i, y, 1, 3, colour);
    }
}

// The picture, centred in its column right of the mark column.
QRect PictureRect(const QRect& entry, int pictureColumnWidth, int zoom) {
    const QRect column(entry.left() + MarkLead + MenuStyle::MarkWidth * zoom, entry.top(), pictureColumnWidth,
                       entry.height());
    QRect picture(0, 0, PictureSize * zoom, PictureSize * zoom);
    picture.moveCenter(column.center());
    return picture;
}

} // namespace

QRect MenuStyle::markRect(const QRect& entry, int zoom) {
    return QRect(entry.left() + MarkLead, entry.top(), MarkWidth * zoom, entry.height());
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // The menu's pictures grow with the window's zoom.
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_SmallIconSize ? value * WidgetZoom::zoomOf(widget) : value;
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem && EntryWithPicture(option))
        result.rwidth() += MarkWidth * WidgetZoom::zoomOf(widget);
    return result;
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const QStyleOptionMenuItem* item = element == CE_MenuItem ? EntryWithPicture(option) : nullptr;
    if (!item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style draws the background, the highlight and the caption,
    // its check column widened by the mark column so that the caption moves
    // right by as much; the mark and the picture are drawn here.
    const int zoom = WidgetZoom::zoomOf(widget);
    QStyleOptionMenuItem plain = *item;
    plain.maxIconWidth += MarkWidth * zoom;
    plain.checkType = QStyleOptionMenuItem::NotCheckable;
    plain.checked = false;
    plain.icon = QIcon();
    QProxyStyle::drawControl(element, &plain, painter, widget);

    painter->save();
    if (item->checked) {
        QRect mark = visualRect(item->direction, item->rect, markRect(item->rect, zoom));
        if (zoom > 1) {
            // The mark is drawn at its zoom-1 size around the column's
            // centre, magnified.
            painter->translate(mark.center());
            painter->scale(zoom, zoom);
            mark = QRect(-MarkWidth / 2, -MarkWidth / 2, MarkWidth, MarkWidth);
        }
        if (item->checkType == QStyleOptionMenuItem::Exclusive)
            DrawBullet(painter, mark, MarkColour(*item));
        else if (item->checkType == QStyleOptionMenuItem::NonExclusive)
            DrawTick(painter, mark, MarkColour(*item));
    }
    painter->restore();
    painter->save();
    if (!item->icon.isNull()) {
        QPixmap picture = item->icon.pixmap(QSize(PictureSize, PictureSize) * zoom, QIcon::Normal, QIcon::Off);
        if (!(item->state & State_Enabled))
            picture = proxy()->generatedIconPixmap(QIcon::Disabled, picture, option);
        const QRect place = visualRect(item->direction, item->rect, PictureRect(item->rect, item->maxIconWidth, zoom));
        painter->drawPixmap(place.topLeft(), picture);
    }
    painter->restore();
}
