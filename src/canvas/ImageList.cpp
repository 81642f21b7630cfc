#include "canvas/ImageList.h"

#include "canvas/PixelRows.h"

#include <QPixmap>

ImageList::ImageList(const QString& stripPath, QSize cell) : m_path(stripPath), m_cell(cell), m_read(false) {}

const ImageList::Strip& ImageList::strip() const {
    if (m_read)
        return m_strip;
    m_read = true;
    QImage image(m_path);
    if (image.isNull() || m_cell.isEmpty() || image.height() != m_cell.height() || image.width() % m_cell.width() != 0)
        return m_strip;
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Masks are 1-bit: any partly transparent pixel counts as masked.
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = PixelRow(image, y);
        for (int x = 0; x < image.width(); ++x)
            row[x] = qAlpha(row[x]) == 255 ? row[x] : qRgba(0, 0, 0, 0);
    }
    m_strip = {image, image.width() / m_cell.width()};
    return m_strip;
}

QImage ImageList::picture(int index) const {
    const Strip& cells = strip();
    if (index < 0 || index >= cells.count)
        return {};
    return cells.image.copy(index * m_cell.width(), 0, m_cell.width(), m_cell.height());
}

bool ImageList::isMasked(int index, int x, int y) const {
    const Strip& cells = strip();
    if (index < 0 || index >= cells.count || x < 0 || y < 0 || x >= m_cell.width() || y >= m_cell.height())
        return true;
    return qAlpha(cells.image.pixel(index * m_cell.width() + x, y)) == 0;
}

void ImageList::draw(QImage& target, int x, int y, int index) const {
    const Strip& cells = strip();
    if (index < 0 || index >= cells.count)
        return;
    // The part of the cell that falls on the target, a scan line at a time;
    // masked pixels (alpha 0) leave the target as it was.
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32)
        target = target.convertToFormat(QImage::Format_ARGB32);
    const QRect visible = QRect(x, y, m_cell.width(), m_cell.height()).intersected(target.rect());
    if (visible.isEmpty())
        return;
    const int left = index * m_cell.width() + (visible.left() - x);
    for (int ty = visible.top(); ty <= visible.bottom(); ++ty) {
        const QRgb* from = PixelRow(cells.image, ty - y) + left;
        QRgb* to = PixelRow(target, ty) + visible.left();
        for (int i = 0; i < visible.width(); ++i)
            if (qAlpha(from[i]) != 0)
                to[i] = from[i] | 0xff000000u;
    }
}

QIcon ImageList::icon(int index, const ImageList* disabled, int zoom) const {
    QIcon result;
    const QImage enabledPicture = picture(index);
    if (enabledPicture.isNull())
        return result;
    // Both states carry the pictures, so a checked button shows the same
    // picture as an unchecked one, enabled or disabled.
    // A zoomed window asks for its pictures n times as large: they are
    // enlarged pixel by pixel, never smoothed.
    const auto addBoth = [&result, zoom](const QImage& image, QIcon::Mode mode) {
        const QPixmap pixmap = QPixmap::fromImage(image);
        result.addPixmap(pixmap, mode, QIcon::Off);
        result.addPixmap(pixmap, mode, QIcon::On);
        if (zoom > 1) {
            const QPixmap large =
                QPixmap::fromImage(image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            result.addPixmap(large, mode, QIcon::Off);
            result.addPixmap(large, mode, QIcon::On);
        }
    };
    addBoth(enabledPicture, QIcon::Normal);
    if (disabled) {
        const QImage disabledPicture = disabled->picture(index);
        if (!disabledPicture.isNull())
            addBoth(disabledPicture, QIcon::Disabled);
    }
    return result;
}
