/*
 * Keeps registered cursors in one function-local map, created on first use; registering a number
 * again replaces its cursor.
 */
#include "controls/Cursors.h"

#include <map>

namespace {
std::map<int, QCursor>& registered() {
    static std::map<int, QCursor> cursors;
    return cursors;
}
} // namespace

void Cursors::registerCursor(int number, const QCursor& cursor) { registered().insert_or_assign(number, cursor); }

QCursor Cursors::cursor(int number) {
    const auto found = registered().find(number);
    // An unregistered number gives the arrow.
    return found != registered().end() ? found->second : QCursor(Qt::ArrowCursor);
}

void Cursors::clear() { registered().clear(); }
