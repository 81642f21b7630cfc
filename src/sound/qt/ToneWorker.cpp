#include "sound/qt/ToneWorker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// How much sound the device is asked to hold: enough that a busy machine
// does not starve it between two feeds, little enough that a tone is heard
// soon after the answer.
constexpr qint64 DeviceBufferMicroseconds = 40000;
constexpr int FeedIntervalMs = 10;
constexpr qint64 HeadroomMicroseconds = 5000;

// Told in the player's language when they happen.
const char* const NoDevice = QT_TRANSLATE_NOOP("ToneWorker", "Sound is off: no sound device was found");
const char* const FormatRefused = QT_TRANSLATE_NOOP("ToneWorker", "Sound is off: the sound device refused the sound format");
const char* const NotOpened = QT_TRANSLATE_NOOP("ToneWorker", "Sound is off: the sound device could not be opened");
const char* const WentAway = QT_TRANSLATE_NOOP("ToneWorker", "Sound is off: the sound device went away");

QString Told(const char* reason) { return QCoreApplication::translate("ToneWorker", reason); }

bool Writable(const QAudioFormat& format) {
    return format.isValid() && format.sampleRate() >= 8000 && format.channelCount() >= 1 &&
           format.sampleFormat() != QAudioFormat::Unknown;
}

// One mono sample as the device's sample format wants it, in every channel.
void Encode(const std::vector<float>& mono, std::size_t frames, const QAudioFormat& format, QByteArray& bytes) {
    const int channels = format.channelCount();
    const int width = format.bytesPerSample();
    bytes.resize(qsizetype(frames) * channels * width);
    char* out = bytes.data();
    for (std::size_t i = 0; i < frames; ++i) {
        const float value = std::clamp(mono[i], -1.0f, 1.0f);
        for (int c = 0; c < channels; ++c, out += width) {
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8: {
                const auto sample = static_cast<quint8>(std::lround(128.0f + value * 127.0f));
                std::memcpy(out, &sample, 1);
                break;
            }
            case QAudioFormat::Int16: {
                const auto sample = static_cast<qint16>(std::lround(value * 32767.0f));
                std::memcpy(out, &sample, 2);
                break;
            }
            case QAudioFormat::Int32: {
                const auto sample = static_cast<qint32>(std::lround(double(value) * 2147483647.0));
                std::memcpy(out, &sample, 4);
                break;
            }
            default:
                std::memcpy(out, &value, 4);
                break;
            }
        }
    }
}

} // namespace

ToneWorker::ToneWorker(ToneOutputEvents events) : m_events(std::move(events)), m_feedTimer(new QTimer(this)) {
    m_feedTimer->setInterval(FeedIntervalMs);
    connect(m_feedTimer, &QTimer::timeout, this, [this] { feed(); });
}

ToneWorker::~ToneWorker() { close(); }

void ToneWorker::open() {
    close();
    m_failedSink.reset();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return fail(Told(NoDevice));
    // The device's own format spares the server a conversion; one it cannot
    // describe is replaced by a plain one.
    QAudioFormat format = device.preferredFormat();
    if (!Writable(format)) {
        format.setSampleRate(48000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
    }
    if (!device.isFormatSupported(format))
        return fail(Told(FormatRefused));
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(format.bytesForDuration(DeviceBufferMicroseconds));
    m_device = m_sink->start();
    if (!m_device || m_sink->error() != QAudio::NoError)
        return fail(Told(NotOpened));
    // Queued: the sink is let go of outside its own signal.
    connect(m_sink.get(), &QAudioSink::stateChanged, this, [this] { sinkStateChanged(); }, Qt::QueuedConnection);
    m_format = format;
    m_mixer.emplace(format.sampleRate());
    m_silentFrames = 0;
    // Corked until the first tone.
    m_sink->suspend();
}

void ToneWorker::close() {
    m_feedTimer->stop();
    m_device = nullptr;
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
    }
    m_sink.reset();
    m_mixer.reset();
}

void ToneWorker::fail(const QString& why) {
    // Told first, so the player learns why whatever closing costs.
    if (m_events.failed)
        m_events.failed(why);
    // Just after the server went away, the sound library ends its connection
    // from this thread's event loop; a sink stopped or destroyed before that
    // can wait for ever on the library's own lock. So the sink is only set
    // aside here, answering nothing more, and let go of at the next opening.
    if (m_sink) {
        m_sink->disconnect(this);
        m_failedSink = std::move(m_sink);
    }
    close();
}

void ToneWorker::sinkStateChanged() {
    // The sink stops by itself when the server goes away.
    if (!m_sink)
        return;
    const QAudio::Error error = m_sink->error();
    if (m_sink->state() == QAudio::StoppedState || error == QAudio::FatalError || error == QAudio::IOError ||
        error == QAudio::OpenError)
        fail(Told(WentAway));
}

void ToneWorker::play(double frequency) {
    if (!m_sink)
        return;
    m_mixer->start(frequency);
    m_silentFrames = 0;
    m_toneUnwritten = true;
    if (m_sink->state() == QAudio::SuspendedState)
        m_sink->resume();
    // Written at once when the device has room, else with the next feed.
    feed();
    if (m_sink)
        m_feedTimer->start();
}

void ToneWorker::feed() {
    if (!m_sink)
        return;
    // As much as the device has room for, so that the write never waits;
    // but a tone already under way leaves a few milliseconds free, where the
    // next tone's first samples go in at once rather than waiting for the
    // device to make room.
    const qint64 room = m_sink->bytesFree() / m_format.bytesPerFrame();
    const qint64 frames = m_toneUnwritten ? room : room - m_format.framesForDuration(HeadroomMicroseconds);
    const qint64 bufferFrames = m_format.framesForBytes(int(m_sink->bufferSize()));
    if (!m_mixer->sounding() && m_silentFrames >= bufferFrames) {
        // The tone's end is followed by a buffer of silence: nothing more is
        // written, and once the device has played out what it holds, it is
        // corked until the next tone, which then finds it empty and is
        // heard without waiting behind old silence.
        if (room >= bufferFrames - m_format.framesForDuration(FeedIntervalMs * 1000)) {
            m_feedTimer->stop();
            m_sink->suspend();
        }
        return;
    }
    if (frames <= 0)
        return;
    m_mono.resize(std::size_t(frames));
    const bool sounded = m_mixer->sounding();
    m_mixer->render(m_mono.data(), m_mono.size());
    Encode(m_mono, m_mono.size(), m_format, m_bytes);
    if (m_device->write(m_bytes) < 0 || m_sink->error() == QAudio::IOError) {
        fail(Told(WentAway));
        return;
    }
    if (m_toneUnwritten) {
        m_toneUnwritten = false;
        if (m_events.toneWritten)
            m_events.toneWritten(int(m_format.durationForBytes(int(m_sink->bufferSize()))));
    }
    m_silentFrames = sounded ? 0 : m_silentFrames + frames;
}
