#include "platform/ScreenCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

bool HasFrame(const QWidget* window) { return window->frameGeometry().size() != window->geometry().size(); }

// Watches one window from its first show until it is centred with a frame.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!m_shown) {
                m_shown = true;
                centre();
            }
            break;
        // A window manager that frames the window after it is mapped moves
        // it, exposes it again or activates it; the first of these events
        // that finds a frame centres the window again, with it.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::UpdateRequest:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            if (m_shown && HasFrame(m_window))
                centre();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void centre() {
        const bool framed = HasFrame(m_window);
        if (framed)
            m_window->removeEventFilter(this);
        CentreOnScreen(m_window);
        if (framed)
            deleteLater();
    }

    QWidget* m_window;
    bool m_shown = false;
};

} // namespace

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    // A top-level window's position is that of its frame.
    window->move(available.x() + (available.width() - frame.width()) / 2,
                 available.y() + (available.height() - frame.height()) / 2);
}

void CentreWhenFirstShown(QWidget* window) { new FrameCentring(window); }
