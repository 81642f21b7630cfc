/*
 * Reads the active window colour from the application palette on each call.
 */
#include "canvas/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ButtonFace() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
}
