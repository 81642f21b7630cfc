// Answers played or sung into a microphone: a note held while a quiz waits
// for an answer answers the note shown, by the rule of the input type in
// use, as a key of a MIDI keyboard does.
#include "Main.h"

#include "help/HelpEngine.h"
#include "quiz/Pitches.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "sound/MicrophoneService.h"
#include "window/HelpTopics.h"
#include "window/MicrophoneDialog.h"

#include <QApplication>

#include <chrono>

namespace {

qint64 SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The settings keep the microphone's values within the ranges it takes.
static_assert(ProgramSettings::LowestTuning == MicrophoneService::LowestReference &&
              ProgramSettings::HighestTuning == MicrophoneService::HighestReference &&
              ProgramSettings::DefaultTuning == MicrophoneService::DefaultReference);
static_assert(ProgramSettings::LeastSensitivity == MicrophoneService::LeastSensitivity &&
              ProgramSettings::MostSensitivity == MicrophoneService::MostSensitivity &&
              ProgramSettings::DefaultSensitivity == MicrophoneService::DefaultSensitivity);

} // namespace

MicrophoneService& TFormQuavelet::EnsureMicrophone() {
    if (!Microphone) {
        Microphone = std::make_unique<MicrophoneService>(m_modules);
        Microphone->setReference(m_settings.MicrophoneTuning);
        Microphone->setSensitivity(m_settings.MicrophoneSensitivity);
        connect(Microphone.get(), &MicrophoneService::heard, this,
                [this](int note, double, qint64 steadyNs) { MicrophoneHeard(note, steadyNs); });
        // Queued, as the sound's lines are: a line told while a menu closes
        // would be replaced at once by the hint it leaves behind.
        connect(Microphone.get(), &MicrophoneService::status, this, &TFormQuavelet::ShowHint, Qt::QueuedConnection);
    }
    return *Microphone;
}

void TFormQuavelet::ReopenMicrophone() {
    const QString input = m_settings.Microphone;
    if (!input.isEmpty())
        EnsureMicrophone().turnOn(input);
}

void TFormQuavelet::miMicrophoneClick() {
    MicrophoneService& microphone = EnsureMicrophone();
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
            microphone.turnOff();
        else
            microphone.turnOn(input);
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

void TFormQuavelet::MicrophoneHeard(int note, qint64 steadyNs) {
    if (!Session.running())
        return;
    // No note answers while a verdict box is open, with or without a
    // countdown, nor while any modal window (the microphone's own dialog
    // among them) holds the main window's input.
    if (!AwaitingAnswer() || QApplication::activeModalWidget())
        return;
    // A note held before the note on show came up answers nothing.
    if (steadyNs < m_microphoneAnswersFromNs)
        return;
    // The full-range piano and the guitar judge the octave; the letter
    // buttons and the single octave the letter alone.
    const bool octaveExact = Session.inputType() != TInputType::itNoteButtons && FFullRange;
    if (const std::optional<Answer> answer = AnswerForPitch(note, octaveExact))
        giveAnswer(*answer);
    m_microphoneAnswersFromNs = SteadyNowNs();
}
