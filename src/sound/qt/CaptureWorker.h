#pragma once

#include "listen/NoteListener.h"
#include "sound/SoundInput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QAudioSource;
class QIODevice;
class QMediaDevices;
class QTimer;

// The chosen audio input and the listening, on the microphone's thread:
// every call into Qt Multimedia, which may wait on the sound server, is made
// here. The source hands its sound over as it comes; each piece is turned
// into mono floats and listened to at once.
class CaptureWorker : public QObject {
public:
    explicit CaptureWorker(SoundInputEvents events);
    ~CaptureWorker() override;

    void listInputs();
    void open(const QString& inputName);
    void close();
    void setReference(double a4);
    void setGate(double decibels);

private:
    // Lets go of the source, keeping the choice.
    void letGo();
    // Tells the inputs when they changed, and notices the input chosen going
    // and coming back.
    void watchInputs();
    void readAvailable();
    void sourceStateChanged();
    void fail(const QString& why, bool untilBack);
    QMediaDevices& devices();

    SoundInputEvents m_events;
    std::unique_ptr<QMediaDevices> m_devices;
    QTimer* m_watch;
    // The input the player chose, by name; empty for the default input.
    QString m_wanted;
    // The inputs last told.
    QStringList m_listed;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_device = nullptr;
    QAudioFormat m_format;
    QByteArray m_openedId;
    std::optional<NoteListener> m_listener;
    double m_reference = 440.0;
    double m_gate = -45.0;
    // Bytes of a frame not whole yet.
    QByteArray m_pending;
    std::vector<float> m_mono;
    // Input samples listened to since the level was last told.
    std::int64_t m_sinceLevel = 0;
};
