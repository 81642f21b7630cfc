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

void WindowZoom::leaving(const QMainWindow& window, int from) {
    m_designMenuHeight = designMenuHeight(window, from);
}

int WindowZoom::designMenuHeight(const QMainWindow& window, int now) const {
    return now == 1 ? window.menuBar()->sizeHint().height() : m_designMenuHeight;
}

bool WindowZoom::fits(const QMainWindow& window, int now, int zoom) const {
    if (zoom == 1)
        return true;
    const QScreen* screen = window.screen();
    if (!screen)
        return false;
    // The frame the desktop adds is not magnified; the menu bar and the
    // client area are.
    const QSize decoration = window.isVisible() ? window.frameGeometry().size() - window.geometry().size() : QSize(0, 0);
    const QSize needed = QSize(DesignClientWidth, TallestClientHeight + designMenuHeight(window, now)) * zoom + decoration;
    const QSize room = screen->availableGeometry().size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void WindowZoom::measure(const QMainWindow& window, int now) {
    for (int zoom = 1; zoom <= MaxZoom; ++zoom)
        m_fits[static_cast<std::size_t>(zoom - 1)] = fits(window, now, zoom);
}
