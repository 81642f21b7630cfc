#include "window/WindowZoom.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

// The tallest client area of any input type (the piano's), at zoom 1: a zoom
// is offered only when the window fits the screen with every input type.
constexpr int TallestClientHeight = 387;
constexpr int DesignClientWidth = 256;

} // namespace

void WindowZoom::set(int zoom, int designMenuHeight) {
    m_zoom = zoom;
    if (zoom != 1)
        m_designMenuHeight = designMenuHeight;
}

int WindowZoom::designMenuHeight(const QMainWindow& window) const {
    return m_zoom == 1 ? window.menuBar()->sizeHint().height() : m_designMenuHeight;
}

bool WindowZoom::fits(const QMainWindow& window, int zoom) const {
    if (zoom == 1)
        return true;
    const QScreen* screen = window.screen();
    if (!screen)
        return false;
    // The frame the desktop adds is not magnified; the menu bar and the
    // client area are.
    const QSize decoration = window.isVisible() ? window.frameGeometry().size() - window.geometry().size() : QSize(0, 0);
    const QSize needed = QSize(DesignClientWidth, TallestClientHeight + designMenuHeight(window)) * zoom + decoration;
    const QSize room = screen->availableGeometry().size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void WindowZoom::measure(const QMainWindow& window) {
    for (int zoom = 1; zoom <= MaxZoom; ++zoom)
        m_fits[static_cast<std::size_t>(zoom - 1)] = fits(window, zoom);
}
