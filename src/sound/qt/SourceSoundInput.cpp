#include "sound/qt/SourceSoundInput.h"

#include "sound/qt/CaptureWorker.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {
// How long the end of the program waits for the microphone's thread to let
// go of the input.
constexpr int EndWaitMs = 2000;
} // namespace

SourceSoundInput::SourceSoundInput(SoundInputEvents events)
    : m_thread(new QThread), m_worker(new CaptureWorker(std::move(events))) {
    m_thread->setObjectName(QStringLiteral("Quavelet microphone"));
    m_worker->moveToThread(m_thread);
    // The worker, and with it the source, ends on its own thread.
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

SourceSoundInput::~SourceSoundInput() {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->close(); }, Qt::QueuedConnection);
    m_thread->quit();
    // A thread stuck inside the sound server's library is left behind: the
    // window must close whatever the server does.
    if (m_thread->wait(QDeadlineTimer(EndWaitMs)))
        delete m_thread;
}

void SourceSoundInput::listInputs() {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->listInputs(); }, Qt::QueuedConnection);
}

void SourceSoundInput::open(const QString& inputName) {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, inputName] { worker->open(inputName); },
                              Qt::QueuedConnection);
}

void SourceSoundInput::close() {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->close(); }, Qt::QueuedConnection);
}

void SourceSoundInput::setReference(double a4) {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, a4] { worker->setReference(a4); }, Qt::QueuedConnection);
}

void SourceSoundInput::setGate(double decibels) {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, decibels] { worker->setGate(decibels); },
                              Qt::QueuedConnection);
}
