#include "controls/ScreenCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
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
            // The window was placed by its size before it existed; a frame
            // known already now is taken into account at once.
            if (!m_shown) {
                m_shown = true;
                if (HasFrame(m_window))
                    centre();
            }
            break;
        // A window manager that frames the window after it is mapped moves
        // it, exposes it again or activates it; a check after the first of
        // these events that finds a frame centres the window again, with it.
        case QEvent::Paint:
            m_painted = true;
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::UpdateRequest:
        case QEvent::WindowActivate:
            if (m_shown && m_painted)
                scheduleCheck();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Asking for the frame costs round trips to the X server, so the check
    // waits until the window has painted once and runs once for a burst of
    // events.
    void scheduleCheck() {
        if (m_checkPending)
            return;
        m_checkPending = true;
        QTimer::singleShot(0, this, [this] {
            m_checkPending = false;
            if (HasFrame(m_window))
                centre();
        });
    }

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
    bool m_painted = false;
    bool m_checkPending = false;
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

void CentreWhenFirstShown(QWidget* window) {
    // Placed by its size before its native window exists, the window is
    // created where it belongs: moving it once it exists would hold back its
    // first paint until the X server confirms the move.
    window->adjustSize();
    CentreOnScreen(window);
    new FrameCentring(window);
}
