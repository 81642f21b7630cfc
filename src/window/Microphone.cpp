// Answers played or sung into a microphone: the microphone, started as a
// source of answers to the window, judges each note held as a MIDI keyboard
// judges its keys; the window opens the input remembered and the dialog.
#include "Main.h"

#include "help/HelpEngine.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "sound/MicrophoneService.h"
#include "window/HelpTopics.h"
#include "window/MicrophoneDialog.h"

namespace {

// A remembered number, or the default when it is missing, no number or out
// of its range (a settings file edited by hand).
int RememberedNumber(const ProgramSettings& settings, const QString& name, int lowest, int highest, int fallback) {
    bool ok = false;
    const int value = settings.programString(name).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

int RememberedReference(const ProgramSettings& settings) {
    return RememberedNumber(settings, SettingsValue::MicrophoneTuning, MicrophoneService::LowestReference,
                            MicrophoneService::HighestReference, MicrophoneService::DefaultReference);
}

int RememberedSensitivity(const ProgramSettings& settings) {
    return RememberedNumber(settings, SettingsValue::MicrophoneSensitivity, MicrophoneService::LeastSensitivity,
                            MicrophoneService::MostSensitivity, MicrophoneService::DefaultSensitivity);
}

} // namespace

MicrophoneService& TFormQuavelet::EnsureMicrophone() {
    if (!Microphone) {
        Microphone = std::make_unique<MicrophoneService>(m_modules);
        Microphone->setReference(RememberedReference(m_settings));
        Microphone->setSensitivity(RememberedSensitivity(m_settings));
        Microphone->start(*this, nullptr);
        // Queued, as the sound's lines are: a line told while a menu closes
        // would be replaced at once by the hint it leaves behind.
        connect(Microphone.get(), &MicrophoneService::status, this, &TFormQuavelet::ShowHint, Qt::QueuedConnection);
    }
    return *Microphone;
}

void TFormQuavelet::ReopenMicrophone() {
    const QString input = m_settings.programString(SettingsValue::Microphone);
    if (!input.isEmpty())
        EnsureMicrophone().open(input);
}

void TFormQuavelet::miMicrophoneClick() {
    MicrophoneService& microphone = EnsureMicrophone();
    MicrophoneDialog::Choices choices;
    choices.input = m_settings.programString(SettingsValue::Microphone);
    choices.reference = RememberedReference(m_settings);
    choices.sensitivity = RememberedSensitivity(m_settings);
    MicrophoneDialog dialog(microphone, choices, [this] { m_help.call(HelpCommand::Context, int(HelpTopic::Microphone)); },
                            this);
    connect(&dialog, &MicrophoneDialog::inputChosen, this, [this, &microphone](const QString& input) {
        m_settings.setProgramString(SettingsValue::Microphone, input);
        if (input.isEmpty())
            microphone.close();
        else
            microphone.open(input);
    });
    connect(&dialog, &MicrophoneDialog::referenceChosen, this, [this, &microphone](int a4) {
        m_settings.setProgramInteger(SettingsValue::MicrophoneTuning, a4);
        microphone.setReference(a4);
    });
    connect(&dialog, &MicrophoneDialog::sensitivityChosen, this, [this, &microphone](int sensitivity) {
        m_settings.setProgramInteger(SettingsValue::MicrophoneSensitivity, sensitivity);
        microphone.setSensitivity(sensitivity);
    });
    dialog.exec();
}
