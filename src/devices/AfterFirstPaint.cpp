/*
 * Attaches a one-shot watcher, owned by the window, that sees the window's first paint, stops
 * watching, and on the next turn of the event loop runs the action and deletes itself; a window
 * destroyed first takes the watcher with it.
 */
#include "devices/AfterFirstPaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

// Sees the window's first paint and runs its action once the frame is
// finished, then goes.
class FirstPaintAction : public QObject {
public:
    FirstPaintAction(QWidget* window, std::function<void()> action) : QObject(window), m_action(std::move(action)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The zero delay lets the paint finish before the action runs.
            QTimer::singleShot(0, this, [this] {
                m_action();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> action) {
    new FirstPaintAction(window, std::move(action));
}
