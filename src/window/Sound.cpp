// The Sound option: the note of each answer played once its verdict is
// known, never before, so that the quiz stays a test of reading.
#include "Main.h"

#include "sound/MicrophoneService.h"
#include "sound/NotePitch.h"
#include "sound/SoundService.h"

#include <QAction>
#include <QEvent>
#include <QTimer>

namespace {

// Sees the window's first paint and then runs its action once, after the
// frame is finished: loading the audio module then costs the first frame
// nothing.
class FirstPaintAction : public QObject {
public:
    FirstPaintAction(QWidget* window, std::function<void()> action) : QObject(window), m_action(std::move(action)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_action();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void TFormQuavelet::actSoundClick() {
    const bool on = !actSound->isChecked();
    actSound->setChecked(on);
    m_settings.setSoundOn(on);
    if (on)
        EnsureSound().turnOn();
    else if (Sound)
        Sound->turnOff();
}

SoundService& TFormQuavelet::EnsureSound() {
    if (!Sound) {
        // Queued, as the record's notices are: a line told while a menu
        // closes would be replaced at once by the hint it leaves behind.
        Sound = std::make_unique<SoundService>(m_modules, [this](const QString& line) {
            QMetaObject::invokeMethod(this, [this, line] { ShowHint(line); }, Qt::QueuedConnection);
        });
    }
    return *Sound;
}

void TFormQuavelet::SoundNote(const TNoteEntry& note) {
    if (m_settings.SoundOn && Sound) {
        Sound->playStep(note.Step);
        // The microphone hears the tone too; it must not answer.
        if (Microphone)
            Microphone->ownToneStarted(PitchOfStep(note.Step));
    }
}

void TFormQuavelet::SoundAfterFirstPaint() {
    actSound->setChecked(m_settings.SoundOn);
    if (m_settings.SoundOn)
        new FirstPaintAction(this, [this] {
            if (m_settings.SoundOn)
                EnsureSound().turnOn();
        });
}
