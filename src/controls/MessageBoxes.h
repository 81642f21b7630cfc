#pragma once

#include <QString>

class QWidget;

// The standard message boxes the program shows. The real ones are modal
// QMessageBoxes; tests put in a recorder that answers without a modal loop.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Caption "Information", information icon, one button "OK".
    virtual void information(QWidget* parent, const QString& text) = 0;
    // Caption "Confirm", question icon, buttons Yes and No. Returns false
    // exactly when the player answered No (the No button or Escape); a box
    // closed from its title bar was not answered No.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // A question whose Yes destroys what the player has: caption "Confirm",
    // warning icon, buttons Yes and No with No the default. True only when
    // the player chose Yes; Return, Escape and closing the box (its title
    // bar, Alt+F4) all keep everything.
    virtual bool confirmDestruction(QWidget* parent, const QString& text) = 0;
    // Caption: the application's title; no icon, one button "OK".
    virtual void plain(QWidget* parent, const QString& text) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void information(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    bool confirmDestruction(QWidget* parent, const QString& text) override;
    void plain(QWidget* parent, const QString& text) override;
};
