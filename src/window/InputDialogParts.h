#pragma once

#include "window/HelpTopics.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QLabel;
class QListWidget;
class QVBoxLayout;

// The parts the dialogs that choose an input device (the MIDI keyboard, the
// microphone) share: a line about the system, the list of inputs, and a foot
// with Close and Help.
struct InputChooser {
    QVBoxLayout* layout = nullptr;
    QLabel* system = nullptr;
    QListWidget* inputs = nullptr;
};

// Names the dialog, gives it the window's font and its help topic, and lays
// out the system line and the list of inputs, one chosen at a time.
InputChooser BeginInputDialog(QDialog* dialog, const QString& name, const QString& title, HelpTopic topic);

// Adds Close and Help, then shows the dialog at the zoom of the window it
// belongs to, sized at zoom 1 as given; returns that zoom.
int FinishInputDialog(QDialog* dialog, QVBoxLayout* layout, std::function<void()> help, QSize size);

// Fills the list: "None" first, then the inputs found, and the chosen input
// kept on show, marked as not connected, while it is away; the chosen one is
// made current.
void FillInputList(QListWidget* list, const QStringList& inputs, const QString& chosen);

// The input a row of that list stands for: empty for "None".
QString InputAtRow(const QListWidget* list, int row);
