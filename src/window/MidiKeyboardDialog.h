#pragma once

#include "quiz/NoteNaming.h"

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

class MidiKeyboard;
class QLabel;
class QListWidget;

// The MIDI keyboard dialog: the inputs found and "None", the one chosen
// marked; choosing one opens it at once, and a line names the last key it
// received so the player can try the connection. When no MIDI system can be
// reached it says so and what to do, and keeps looking while it is open.
class MidiKeyboardDialog : public QDialog {
    Q_OBJECT
public:
    // help opens the dialog's help topic.
    // Notes received are named in naming.
    MidiKeyboardDialog(MidiKeyboard& midi, std::function<void()> help, QWidget* parent,
                       NoteNaming naming = NoteNaming::English);

    QListWidget* inputList() const { return m_inputs; }
    // What the dialog says about the MIDI system, and the key last received.
    QLabel* systemLine() const { return m_system; }
    QLabel* receivedLine() const { return m_received; }
    // Looks for a MIDI system again when none was found (every few seconds
    // while the dialog is open).
    void lookAgain();

Q_SIGNALS:
    // The player chose an input, empty for "None".
    void inputChosen(const QString& input);

private:
    void fillInputs();
    void showSystem();
    void chooseRow(int row);

    MidiKeyboard& m_midi;
    QLabel* m_system = nullptr;
    QListWidget* m_inputs = nullptr;
    QLabel* m_received = nullptr;
    QTimer m_lookAgain;
    bool m_filling = false;
};
