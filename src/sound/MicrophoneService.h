#pragma once

#include "devices/Handover.h"
#include "quiz/AnswerRules.h"
#include "quiz/AnswerSource.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class ModuleLoader;
class SoundInput;

// The program's side of the microphone: it loads the audio module when the
// microphone is first turned on or its dialog first opened, and hands on,
// on the window's thread, the inputs found, the level and each note heard.
// The program's own tones are not taken for the player's: while one
// sounds, a note of its name in any octave is not heard. Started as an
// answer source, it judges each note heard by the answer rules and hands the
// sink those that answer. Whatever goes wrong with the module or the input,
// the quiz goes on and the player is told once, for each opening, why.
class MicrophoneService : public QObject, public AnswerSource {
    Q_OBJECT
public:
    // The sensitivity the player sets, from 0 (only loud notes) to 100
    // (the faintest), and the level below which nothing is heard.
    static constexpr int LeastSensitivity = 0;
    static constexpr int MostSensitivity = 100;
    static constexpr int DefaultSensitivity = 50;
    static double GateForSensitivity(int sensitivity);
    // The tuning reference, A4 in Hz.
    static constexpr int LowestReference = 430;
    static constexpr int HighestReference = 450;
    static constexpr int DefaultReference = 440;

    explicit MicrophoneService(ModuleLoader& modules);
    ~MicrophoneService() override;
    MicrophoneService(const MicrophoneService&) = delete;
    MicrophoneService& operator=(const MicrophoneService&) = delete;

    // Loads the module when needed; false when it is missing or of another
    // version.
    bool load();
    bool loaded() const { return m_input != nullptr; }

    // Looks for the audio inputs; inputsChanged tells them.
    void listInputs();
    const QStringList& inputs() const { return m_inputs; }
    // Whether the inputs were told at least once since the module loaded.
    bool inputsKnown() const { return m_inputsKnown; }

    // Opens the input of this name (empty: the system's default input)
    // and listens; returns at once.
    void open(const QString& inputName);
    // Lets go of the input; the module stays loaded.
    void close();
    bool isOpen() const { return m_on; }
    const QString& input() const { return m_inputName; }

    void setReference(double a4);
    void setSensitivity(int sensitivity);

    // The program's own tone of this fundamental starts now.
    void ownToneStarted(double frequency);
    // Until when (steady clock, nanoseconds) the last own tone's note is not heard.
    qint64 ownToneUntilNs() const { return m_toneUntilNs; }

    // The module's file name, for the loader.
    static QString moduleFile();

    // --- AnswerSource ---------------------------------------------------------
    // Notes heard from now on answer through sink whenever the input is
    // open; never fails.
    bool start(AnswerSink& sink, QString* whyNot) override;
    void stop() override { m_sink = nullptr; }

Q_SIGNALS:
    // A note held steadily, when the steady clock read steadyNs.
    void heard(int midiNote, double cents, qint64 steadyNs);
    // The input's level in dB of full scale.
    void level(double decibels);
    void inputsChanged(const QStringList& inputs);
    // A line for the player, in the program's words: why the microphone
    // hears nothing.
    void status(const QString& line);

private:
    void noteHeard(int midiNote, double cents, qint64 steadyNs);
    void tellOnce(const QString& line);

    ModuleLoader& m_modules;
    // The input's events, from its thread to this object's; it goes after
    // the input, whose thread hands them.
    WorkHandover m_handover{this, RunHandedWork};
    std::unique_ptr<SoundInput> m_input;
    QStringList m_inputs;
    QString m_inputName;
    double m_reference = 440.0;
    double m_gate;
    bool m_inputsKnown = false;
    bool m_on = false;
    bool m_told = false;
    // The own tone sounding: the name of its note (0 = C ... 11 = B) and
    // until when, on the steady clock.
    int m_toneClass = -1;
    qint64 m_toneUntilNs = 0;
    AnswerSink* m_sink = nullptr;
    AnswerGate m_answerGate;
};
