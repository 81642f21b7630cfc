/*
 * Builds the microphone dialog from the shared input-dialog parts, then wires it both ways: the
 * service's inputsChanged, level and heard signals refill the list, move the meter and rewrite the
 * heard line, while the list, spin box and slider send the player's choices out as signals
 * straight away. The constructor connects everything before filling the list and asking the
 * service for inputs. m_filling marks a refill in progress so that row changes caused by it are
 * not taken as choices.
 */
#include "window/MicrophoneDialog.h"

#include "quiz/NoteNaming.h"
#include "sound/MicrophoneService.h"
#include "window/HelpTopics.h"
#include "window/InputDialogParts.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The meter runs from this level (dB of full scale) up to full scale.
constexpr double MeterFloorDb = -80.0;

} // namespace

// The cents are rounded to a whole number first: 2.6 gives "3 cents sharp", -0.4 gives 0 and so
// "in tune", and -7 gives "7 cents flat".
QString MicrophoneDialog::HeardText(int midiNote, double cents, NoteNaming naming) {
    const long whole = std::lround(cents);
    QString off;
    if (whole == 0)
        off = tr("in tune");
    else
        off = whole > 0 ? tr("%n cents sharp", nullptr, static_cast<int>(whole))
                        : tr("%n cents flat", nullptr, static_cast<int>(-whole));
    return tr("%1 heard, %2").arg(PitchName(midiNote, naming), off);
}

MicrophoneDialog::MicrophoneDialog(MicrophoneService& microphone, const Choices& choices,
                                   std::function<void()> help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_microphone(microphone), m_chosen(choices.input) {
    const InputChooser chooser =
        BeginInputDialog(this, QStringLiteral("DlgMicrophone"), tr("Microphone"), HelpTopic::Microphone);
    QVBoxLayout* layout = chooser.layout;
    m_system = chooser.system;
    m_inputs = chooser.inputs;

    auto* form = new QFormLayout;
    m_level = new QProgressBar(this);
    m_level->setObjectName(QStringLiteral("pbLevel"));
    // The meter's value is decibels above the floor, so its range is 0 to 80.
    m_level->setRange(0, int(-MeterFloorDb));
    m_level->setValue(0);
    m_level->setTextVisible(false);
    m_level->setFixedHeight(12);
    form->addRow(tr("Level:"), m_level);
    m_reference = new QSpinBox(this);
    m_reference->setObjectName(QStringLiteral("edReference"));
    m_reference->setRange(MicrophoneService::LowestReference, MicrophoneService::HighestReference);
    m_reference->setSuffix(QStringLiteral(" Hz"));
    m_reference->setPrefix(QStringLiteral("A4 = "));
    m_reference->setValue(choices.reference);
    form->addRow(tr("&Tuning:"), m_reference);
    m_sensitivity = new QSlider(Qt::Horizontal, this);
    m_sensitivity->setObjectName(QStringLiteral("tbSensitivity"));
    m_sensitivity->setRange(MicrophoneService::LeastSensitivity, MicrophoneService::MostSensitivity);
    m_sensitivity->setPageStep(10);
    m_sensitivity->setValue(choices.sensitivity);
    form->addRow(tr("&Sensitivity:"), m_sensitivity);
    layout->addLayout(form);

    m_heard = new QLabel(tr("Play a note to try the microphone"), this);
    m_heard->setObjectName(QStringLiteral("lblHeard"));
    layout->addWidget(m_heard);
    // The returned zoom multiplies the meter's fixed height, which was set to 12 before the zoom
    // was known.
    const int zoom = FinishInputDialog(this, layout, std::move(help), QSize(320, 340));
    m_level->setFixedHeight(12 * zoom);

    connect(m_inputs, &QListWidget::currentRowChanged, this, &MicrophoneDialog::chooseRow);
    // Queued: a choice made in the list is not answered by refilling the
    // list from inside its own signal.
    connect(&m_microphone, &MicrophoneService::inputsChanged, this, &MicrophoneDialog::fillInputs,
            Qt::QueuedConnection);
    connect(&m_microphone, &MicrophoneService::level, this, &MicrophoneDialog::showLevel);
    connect(&m_microphone, &MicrophoneService::heard, this,
            [this, naming = choices.naming](int note, double cents) { m_heard->setText(HeardText(note, cents, naming)); });
    // Each step of the spin box or slider is emitted as it happens, so a change takes effect
    // without closing the dialog.
    connect(m_reference, &QSpinBox::valueChanged, this, &MicrophoneDialog::referenceChosen);
    connect(m_sensitivity, &QSlider::valueChanged, this, &MicrophoneDialog::sensitivityChosen);

    // The list first shows whatever the service already knows; a later inputsChanged refills it
    // through the queued connection.
    fillInputs();
    m_microphone.listInputs();
}

void MicrophoneDialog::showLevel(double decibels) {
    // Clamped to the meter's span, then shifted by the floor: -30 dB gives 50, -95 dB gives 0, and
    // +3 dB gives 80.
    m_level->setValue(int(std::lround(std::clamp(decibels, MeterFloorDb, 0.0) - MeterFloorDb)));
}

void MicrophoneDialog::fillInputs() {
    // FillInputList can change the current row, which reaches chooseRow; the flag makes chooseRow
    // ignore those changes.
    m_filling = true;
    FillInputList(m_inputs, m_microphone.inputs(), m_chosen);
    // Checked in order: a missing audio module wins over an unfinished search, which wins over an
    // empty list.
    if (!m_microphone.loaded())
        m_system->setText(tr("No audio input is available: the audio module is missing. Install "
                                         "Quavelet again to answer through a microphone."));
    else if (!m_microphone.inputsKnown())
        m_system->setText(tr("Looking for audio inputs..."));
    else if (m_microphone.inputs().isEmpty())
        m_system->setText(tr("No audio input is available. Connect a microphone, or turn on the "
                                         "sound system's input; it appears here while this window is open."));
    else
        m_system->setText(tr("Audio inputs:"));
    m_filling = false;
}

void MicrophoneDialog::chooseRow(int row) {
    // A row of -1 means the list has no current row.
    if (m_filling || row < 0)
        return;
    const QString input = InputAtRow(m_inputs, row);
    // Remembered so that the next refill marks this input.
    m_chosen = input;
    // An empty input means "None", and nothing feeds the meter or the heard line any more, so both
    // are reset.
    if (input.isEmpty()) {
        m_level->setValue(0);
        m_heard->setText(tr("Play a note to try the microphone"));
    }
    Q_EMIT inputChosen(input);
}
