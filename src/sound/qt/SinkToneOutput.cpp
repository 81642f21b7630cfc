#include "sound/qt/SinkToneOutput.h"

#include "sound/qt/ToneWorker.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {
// How long the end of the program waits for the audio thread to let go of
// the device.
constexpr int EndWaitMs = 2000;
} // namespace

SinkToneOutput::SinkToneOutput(ToneOutputEvents events)
    : m_thread(new QThread), m_worker(new ToneWorker(std::move(events))) {
    m_thread->setObjectName(QStringLiteral("Quavelet audio"));
    m_worker->moveToThread(m_thread);
    // The worker, and with it the sink, ends on its own thread.
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

SinkToneOutput::~SinkToneOutput() {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->close(); }, Qt::QueuedConnection);
    m_thread->quit();
    // A thread stuck inside the sound server's library (a server that hangs
    // without closing its socket) is left behind: the window must close
    // whatever the server does.
    if (m_thread->wait(QDeadlineTimer(EndWaitMs)))
        delete m_thread;
}

void SinkToneOutput::open() {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->open(); }, Qt::QueuedConnection);
}

void SinkToneOutput::close() {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->close(); }, Qt::QueuedConnection);
}

void SinkToneOutput::play(double frequency) {
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, frequency] { worker->play(frequency); },
                              Qt::QueuedConnection);
}
