/*
 * Shows three kinds of modal message box through exec: an information box, a yes/no confirmation,
 * and a plain box titled with the application's name.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QString applicationTitle() {
    const QString title = QApplication::applicationDisplayName();
    // The display name is used when set, and the application name otherwise.
    return title.isEmpty() ? QApplication::applicationName() : title;
}
} // namespace

void QtMessageBoxes::information(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtMessageBoxes::confirm(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Yes is the default button, and any result other than No counts as yes.
    return box.exec() != QMessageBox::No;
}

void QtMessageBoxes::plain(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}
