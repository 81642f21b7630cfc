#pragma once

#include "sound/ToneOutput.h"

class QThread;
class ToneWorker;

// The output over Qt Multimedia's QAudioSink: the calls come from the
// window's thread and are queued to the audio thread, where the worker
// talks to the device.
class SinkToneOutput : public ToneOutput {
public:
    explicit SinkToneOutput(ToneOutputEvents events);
    ~SinkToneOutput() override;

    void open() override;
    void close() override;
    void play(double frequency) override;

private:
    QThread* m_thread;
    ToneWorker* m_worker;
};
