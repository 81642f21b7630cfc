#pragma once

#include "quiz/NoteNaming.h"

#include <QDialog>
#include <QString>

#include <functional>

class MicrophoneService;
class QLabel;
class QListWidget;
class QProgressBar;
class QSlider;
class QSpinBox;

// The microphone dialog: the audio inputs found and "None", the one chosen
// marked; choosing one opens it at once. A meter shows the input's level
// and a line the last note heard and how far it was from its pitch, so the
// player can check the set-up; the tuning reference and the sensitivity
// take effect at once. When no audio input can be found it says so.
class MicrophoneDialog : public QDialog {
    Q_OBJECT
public:
    struct Choices {
        QString input;
        int reference = 440;
        int sensitivity = 50;
        // How the heard note is named.
        NoteNaming naming = NoteNaming::English;
    };
    // help opens the dialog's help topic.
    MicrophoneDialog(MicrophoneService& microphone, const Choices& choices, std::function<void()> help,
                     QWidget* parent);

    QListWidget* inputList() const { return m_inputs; }
    QLabel* systemLine() const { return m_system; }
    QLabel* heardLine() const { return m_heard; }
    QProgressBar* levelMeter() const { return m_level; }
    QSpinBox* referenceBox() const { return m_reference; }
    QSlider* sensitivitySlider() const { return m_sensitivity; }

    // "E2 heard, 3 cents sharp", "A4 heard, in tune".
    static QString HeardText(int midiNote, double cents, NoteNaming naming = NoteNaming::English);

Q_SIGNALS:
    // The player chose an input, empty for "None".
    void inputChosen(const QString& input);
    void referenceChosen(int a4);
    void sensitivityChosen(int sensitivity);

private:
    void fillInputs();
    void chooseRow(int row);
    void showLevel(double decibels);

    MicrophoneService& m_microphone;
    QString m_chosen;
    QLabel* m_system = nullptr;
    QListWidget* m_inputs = nullptr;
    QProgressBar* m_level = nullptr;
    QLabel* m_heard = nullptr;
    QSpinBox* m_reference = nullptr;
    QSlider* m_sensitivity = nullptr;
    bool m_filling = false;
};
