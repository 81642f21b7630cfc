// Answers played or sung into a microphone: the microphone, started as a
// source of answers to the window, judges each note held as a MIDI keyboard
// judges its keys; the window opens the input remembered and the dialog.
#include "window/Main.h"

#include "help/HelpEngine.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "sound/MicrophoneService.h"
#include "window/HelpTopics.h"
#include "window/Devices.h"
#include "window/MicrophoneDialog.h"

namespace {

// The settings keep the microphone's values within the ranges it takes.
static_assert(ProgramSettings::LowestTuning == MicrophoneService::LowestReference &&
              ProgramSettings::HighestTuning == MicrophoneService::HighestReference &&
              ProgramSettings::DefaultTuning == MicrophoneService::DefaultReference);
static_assert(ProgramSettings::LeastSensitivity == MicrophoneService::LeastSensitivity &&
              ProgramSettings::MostSensitivity == MicrophoneService::MostSensitivity &&
              ProgramSettings::DefaultSensitivity == MicrophoneService::DefaultSensitivity);

} // namespace

void TFormQuavelet::miMicrophoneClick() {
    MicrophoneService& microphone = m_devices.microphone();
    MicrophoneDialog::Choices choices;
    choices.input = m_settings.Microphone;
    choices.reference = m_settings.MicrophoneTuning;
    choices.sensitivity = m_settings.MicrophoneSensitivity;
    choices.naming = Session.noteNaming();
    MicrophoneDialog dialog(microphone, choices, [this] { m_help.call(HelpCommand::Context, int(HelpTopic::Microphone)); },
                            this);
    connect(&dialog, &MicrophoneDialog::inputChosen, this, [this, &microphone](const QString& input) {
        m_settings.setMicrophone(input);
        if (input.isEmpty())
            microphone.close();
        else
            microphone.open(input);
    });
    connect(&dialog, &MicrophoneDialog::referenceChosen, this, [this, &microphone](int a4) {
        m_settings.setMicrophoneTuning(a4);
        microphone.setReference(a4);
    });
    connect(&dialog, &MicrophoneDialog::sensitivityChosen, this, [this, &microphone](int sensitivity) {
        m_settings.setMicrophoneSensitivity(sensitivity);
        microphone.setSensitivity(sensitivity);
    });
    dialog.exec();
}
