#include "sound/qt/CaptureWorker.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

#include <chrono>
#include <cstring>

namespace {

// The source is asked to hand its sound over about this often: each piece
// reaches the listener this much later than it was heard.
constexpr qint64 SourceBufferMicroseconds = 20000;
constexpr int LevelsPerSecond = 20;
constexpr int WatchIntervalMs = 1000;

// Told in the player's language when they happen.
const char* const NoInput = QT_TRANSLATE_NOOP("CaptureWorker", "Microphone is off: no audio input was found");
const char* const FormatRefused =
    QT_TRANSLATE_NOOP("CaptureWorker", "Microphone is off: the audio input refused the sound format");
const char* const NotOpened = QT_TRANSLATE_NOOP("CaptureWorker", "Microphone is off: the audio input could not be opened");
const char* const WentAway = QT_TRANSLATE_NOOP("CaptureWorker", "Microphone is off: the audio input went away");

QString Told(const char* reason) { return QCoreApplication::translate("CaptureWorker", reason); }

QString NotFound(const QString& name) {
    return QCoreApplication::translate("CaptureWorker", "Microphone is off: the audio input \"%1\" was not found")
        .arg(name);
}

bool Readable(const QAudioFormat& format) {
    return format.isValid() && format.sampleRate() >= 8000 && format.channelCount() >= 1 &&
           format.sampleFormat() != QAudioFormat::Unknown;
}

qint64 SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One sample of the device's format as a float from -1 to 1.
float Decode(const char* at, QAudioFormat::SampleFormat format) {
    switch (format) {
    case QAudioFormat::UInt8: {
        quint8 sample;
        std::memcpy(&sample, at, 1);
        return (float(sample) - 128.0f) / 128.0f;
    }
    case QAudioFormat::Int16: {
        qint16 sample;
        std::memcpy(&sample, at, 2);
        return float(sample) / 32768.0f;
    }
    case QAudioFormat::Int32: {
        qint32 sample;
        std::memcpy(&sample, at, 4);
        return float(double(sample) / 2147483648.0);
    }
    default: {
        float sample;
        std::memcpy(&sample, at, 4);
        return sample;
    }
    }
}

} // namespace

CaptureWorker::CaptureWorker(SoundInputEvents events) : m_events(std::move(events)), m_watch(new QTimer(this)) {
    m_watch->setInterval(WatchIntervalMs);
    connect(m_watch, &QTimer::timeout, this, [this] { watchInputs(); });
}

CaptureWorker::~CaptureWorker() { close(); }

QMediaDevices& CaptureWorker::devices() {
    if (!m_devices) {
        // Made on this thread, so that its notices arrive here.
        m_devices = std::make_unique<QMediaDevices>();
        connect(m_devices.get(), &QMediaDevices::audioInputsChanged, this, [this] { watchInputs(); });
    }
    return *m_devices;
}

void CaptureWorker::watchInputs() {
    QStringList names;
    bool present = false;
    QAudioDevice returned;
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        names << device.description();
        present = present || device.id() == m_openedId;
        if (device.description() == m_wanted)
            returned = device;
    }
    if (names != m_listed) {
        m_listed = names;
        if (m_events.inputsFound)
            m_events.inputsFound(names);
    }
    // The input listened to was unplugged, or its server took it away: the
    // server would move the capture to another input, which the player
    // never chose.
    if (m_source && !present)
        fail(Told(WentAway), true);
    // The input chosen is back.
    else if (!m_source && !returned.isNull())
        open(m_wanted);
}

void CaptureWorker::listInputs() {
    devices();
    m_listed.clear();
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        m_listed << device.description();
    if (m_events.inputsFound)
        m_events.inputsFound(m_listed);
}

void CaptureWorker::open(const QString& inputName) {
    close();
    devices();
    m_wanted = inputName;
    // The inputs are looked at now and then while one is chosen: Qt
    // Multimedia does not tell of every input that comes or goes.
    if (!inputName.isEmpty())
        m_watch->start();
    QAudioDevice device;
    if (inputName.isEmpty()) {
        device = QMediaDevices::defaultAudioInput();
    } else {
        for (const QAudioDevice& input : QMediaDevices::audioInputs())
            if (input.description() == inputName) {
                device = input;
                break;
            }
    }
    if (device.isNull())
        return fail(inputName.isEmpty() ? Told(NoInput) : NotFound(inputName), true);
    // Mono floats are what the listener wants; a device that cannot give
    // them gives its own format, turned into them here.
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (!Readable(format) || !device.isFormatSupported(format))
        return fail(Told(FormatRefused), false);
    m_source = std::make_unique<QAudioSource>(device, format);
    m_source->setBufferSize(format.bytesForDuration(SourceBufferMicroseconds));
    m_device = m_source->start();
    if (!m_device || m_source->error() != QAudio::NoError)
        return fail(Told(NotOpened), false);
    connect(m_device, &QIODevice::readyRead, this, [this] { readAvailable(); });
    // Queued: the source is let go of outside its own signal.
    connect(m_source.get(), &QAudioSource::stateChanged, this, [this] { sourceStateChanged(); },
            Qt::QueuedConnection);
    m_format = format;
    m_openedId = device.id();
    m_listener.emplace(format.sampleRate());
    m_listener->setReference(m_reference);
    m_listener->setGate(m_gate);
    m_sinceLevel = 0;
}

void CaptureWorker::close() {
    m_wanted.clear();
    m_watch->stop();
    letGo();
}

void CaptureWorker::letGo() {
    m_device = nullptr;
    if (m_source) {
        m_source->disconnect(this);
        m_source->stop();
    }
    m_source.reset();
    m_listener.reset();
    m_openedId.clear();
    m_pending.clear();
}

void CaptureWorker::setReference(double a4) {
    m_reference = a4;
    if (m_listener)
        m_listener->setReference(a4);
}

void CaptureWorker::setGate(double decibels) {
    m_gate = decibels;
    if (m_listener)
        m_listener->setGate(decibels);
}

void CaptureWorker::fail(const QString& why, bool untilBack) {
    // An input that is away is watched for and opens again when it is back;
    // one that refused to open stays closed until the player chooses again.
    if (untilBack)
        letGo();
    else
        close();
    if (m_events.failed)
        m_events.failed(why);
}

void CaptureWorker::sourceStateChanged() {
    // The source stops by itself when the server goes away.
    if (!m_source)
        return;
    const QAudio::Error error = m_source->error();
    if (error == QAudio::FatalError || error == QAudio::IOError || error == QAudio::OpenError ||
        m_source->state() == QAudio::StoppedState)
        fail(Told(WentAway), true);
}

void CaptureWorker::readAvailable() {
    if (!m_device || !m_listener)
        return;
    m_pending += m_device->readAll();
    const int frameBytes = m_format.bytesPerFrame();
    const int sampleBytes = m_format.bytesPerSample();
    const int channels = m_format.channelCount();
    if (frameBytes <= 0 || m_pending.size() < frameBytes)
        return;
    // A piece that ends inside a frame keeps that part for the next.
    const qsizetype frames = m_pending.size() / frameBytes;
    const QByteArray bytes = m_pending.left(frames * frameBytes);
    m_pending.remove(0, frames * frameBytes);
    m_mono.resize(std::size_t(frames));
    const char* at = bytes.constData();
    for (qsizetype i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c, at += sampleBytes)
            sum += Decode(at, m_format.sampleFormat());
        m_mono[std::size_t(i)] = sum / float(channels);
    }
    m_listener->feed(m_mono.data(), m_mono.size(), [this](const HeardNote& note) {
        if (m_events.heard)
            m_events.heard(note.midiNote, note.cents, SteadyNowNs());
    });
    m_sinceLevel += frames;
    if (m_sinceLevel >= m_format.sampleRate() / LevelsPerSecond) {
        m_sinceLevel = 0;
        if (m_events.level)
            m_events.level(m_listener->level());
    }
}
