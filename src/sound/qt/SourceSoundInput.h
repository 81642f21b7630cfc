#pragma once

#include "sound/SoundInput.h"

class QThread;
class CaptureWorker;

// The input over Qt Multimedia's QAudioSource: the calls come from the
// window's thread and are queued to the microphone's thread, where the
// worker talks to the device and listens.
class SourceSoundInput : public SoundInput {
public:
    explicit SourceSoundInput(SoundInputEvents events);
    ~SourceSoundInput() override;

    void listInputs() override;
    void open(const QString& inputName) override;
    void close() override;
    void setReference(double a4) override;
    void setGate(double decibels) override;

private:
    QThread* m_thread;
    CaptureWorker* m_worker;
};
