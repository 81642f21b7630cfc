/*
 * Builds a dialog that lists the MIDI inputs through the shared input-dialog helpers, lets the
 * player choose one and names each note received so the connection can be tried. A row chosen in
 * the list goes to MidiKeyboard::choose and out again as inputChosen. Changes to the inputs or the
 * connection refill the list later, through queued connections, with m_filling set so the refill
 * is not taken as a choice. While no MIDI system is open, a timer calls lookAgain until open
 * succeeds, then stops and refreshes the text and the list.
 */
#include "window/MidiKeyboardDialog.h"

#include "midi/MidiKeyboard.h"
#include "quiz/NoteNaming.h"
#include "window/HelpTopics.h"
#include "window/InputDialogParts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Interval of m_lookAgain in milliseconds: one attempt to open the MIDI system every two seconds
// while none is open.
constexpr int LookAgainMs = 2000;

} // namespace

MidiKeyboardDialog::MidiKeyboardDialog(MidiKeyboard& midi, std::function<void()> help, QWidget* parent,
                                       NoteNaming naming)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_midi(midi) {
    // The received line is added to the layout these helpers build before FinishInputDialog is
    // handed that layout.
    const InputChooser chooser = BeginInputDialog(this, QStringLiteral("DlgMidiKeyboard"),
                                                  tr("MIDI Keyboard"), HelpTopic::MidiKeyboard);
    QVBoxLayout* layout = chooser.layout;
    m_system = chooser.system;
    m_inputs = chooser.inputs;
    m_received = new QLabel(tr("Play a key to try the connection"), this);
    m_received->setObjectName(QStringLiteral("lblReceived"));
    layout->addWidget(m_received);
    FinishInputDialog(this, layout, std::move(help), QSize(300, 260));

    connect(m_inputs, &QListWidget::currentRowChanged, this, &MidiKeyboardDialog::chooseRow);
    // Queued: a choice made in the list changes the connection, and the list
    // is not refilled from inside its own signal.
    connect(&m_midi, &MidiKeyboard::inputsChanged, this, &MidiKeyboardDialog::fillInputs, Qt::QueuedConnection);
    connect(&m_midi, &MidiKeyboard::connectionChanged, this, &MidiKeyboardDialog::fillInputs, Qt::QueuedConnection);
    // naming is captured by value here, so a dialog keeps the naming it was made with for as long
    // as it lives.
    connect(&m_midi, &MidiKeyboard::notePressed, this, [this, naming](int note) {
        m_received->setText(tr("%1 received").arg(PitchName(note, naming)));
    });
    m_lookAgain.setInterval(LookAgainMs);
    connect(&m_lookAgain, &QTimer::timeout, this, &MidiKeyboardDialog::lookAgain);

    // The text and the list are set before the timer starts; the timer starts only when no system
    // is open yet.
    showSystem();
    fillInputs();
    if (!m_midi.isOpen())
        m_lookAgain.start();
}

// A failed open leaves the timer running for the next tick; a successful one stops it and redraws
// what depends on isOpen.
void MidiKeyboardDialog::lookAgain() {
    if (!m_midi.open())
        return;
    m_lookAgain.stop();
    showSystem();
    fillInputs();
}

void MidiKeyboardDialog::showSystem() {
    // Without a MIDI system no key can be received.
    m_received->setVisible(m_midi.isOpen());
    if (m_midi.isOpen()) {
        // Any system name other than "ALSA" gets the JACK heading.
        m_system->setText(m_midi.systemName() == QLatin1String("ALSA")
                              ? tr("MIDI inputs of the ALSA sequencer:")
                              : tr("MIDI inputs of the JACK server:"));
        return;
    }
    m_system->setText(tr("No MIDI system is available: %1.\n\nTo answer on a MIDI keyboard, connect "
                                     "it and load the ALSA sequencer (the snd-seq module), or start a JACK server. "
                                     "Quavelet finds it while this window is open.")
                          .arg(m_midi.unavailableReason()));
}

void MidiKeyboardDialog::fillInputs() {
    // Filling the list moves its current row; that is no choice of the
    // player's.
    m_filling = true;
    FillInputList(m_inputs, m_midi.inputs(), m_midi.chosen());
    // A closed system with an input still chosen keeps the list enabled, so the choice can still
    // be changed; closed with nothing chosen disables it.
    m_inputs->setEnabled(m_midi.isOpen() || !m_midi.chosen().isEmpty());
    m_filling = false;
}

void MidiKeyboardDialog::chooseRow(int row) {
    // Row -1 arrives when the list is emptied or has no current row, and is ignored.
    if (m_filling || row < 0)
        return;
    const QString input = InputAtRow(m_inputs, row);
    m_midi.choose(input);
    Q_EMIT inputChosen(input);
}
