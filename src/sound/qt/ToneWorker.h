#pragma once

#include "sound/ToneOutput.h"
#include "sound/ToneSynth.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QAudioSink;
class QIODevice;
class QTimer;

// The sound device and the tones on it, living on the audio thread: every
// call into Qt Multimedia, which may wait on the sound server, is made here.
// The sink is fed in push mode from a timer while a tone sounds and corked
// when silence has followed it, so an idle output wakes nobody.
class ToneWorker : public QObject {
public:
    explicit ToneWorker(ToneOutputEvents events);
    ~ToneWorker() override;

    void open();
    void close();
    void play(double frequency);

private:
    // Writes as much of the tones as the device has room for.
    void feed();
    // Gives up on the device until the next open() and tells why.
    void fail(const QString& why);
    void sinkStateChanged();

    ToneOutputEvents m_events;
    QTimer* m_feedTimer;
    std::unique_ptr<QAudioSink> m_sink;
    // A sink whose server went away, let go of at the next opening: the
    // sound library ends its own failure handling first (see fail()).
    std::unique_ptr<QAudioSink> m_failedSink;
    QIODevice* m_device = nullptr;
    QAudioFormat m_format;
    std::optional<ToneMixer> m_mixer;
    std::vector<float> m_mono;
    QByteArray m_bytes;
    // Frames of silence written since the last tone ended.
    qint64 m_silentFrames = 0;
    // A tone was started whose first samples have not reached the device yet.
    bool m_toneUnwritten = false;
};
