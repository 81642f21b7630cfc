#include "controls/MessageBoxes.h"

#include "shell/ApplicationTitle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>

void QtMessageBoxes::information(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MessageBoxes", "Information"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

namespace {
// QMessageBox reports its title-bar close button as its escape button, No.
// The question only counts No as No, so a close from the title bar is told
// apart here; Escape still clicks No.
class ConfirmBox : public QMessageBox {
public:
    ConfirmBox(const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Question, QCoreApplication::translate("MessageBoxes", "Confirm"), text,
                      QMessageBox::Yes | QMessageBox::No, parent) {
        setDefaultButton(QMessageBox::Yes);
    }
    bool closedFromTitleBar() const { return m_closedFromTitleBar; }

protected:
    // A button ends the box without a close event; only the frame's close
    // button (or the window manager) sends one.
    void closeEvent(QCloseEvent* event) override {
        m_closedFromTitleBar = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool m_closedFromTitleBar = false;
};
} // namespace

bool QtMessageBoxes::confirm(QWidget* parent, const QString& text) {
    ConfirmBox box(text, parent);
    const int answer = box.exec();
    return box.closedFromTitleBar() || answer != QMessageBox::No;
}

bool QtMessageBoxes::confirmDestruction(QWidget* parent, const QString& text) {
    // A closed box reports its escape button, No; any answer but the Yes
    // button keeps the data.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MessageBoxes", "Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void QtMessageBoxes::plain(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}
