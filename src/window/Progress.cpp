#include "window/Main.h"

#include "record/QuizRecorder.h"
#include "window/ProgressService.h"

void TFormQuavelet::actProgressClick() {
    if (!m_progress) {
        // The window reads the record the quizzes write; before the first quiz
        // it opens it here.
        auto record = [this](QString* whyNot) { return EnsureRecorder().openRecord(whyNot); };
        auto clear = [this] { return EnsureRecorder().clearHistory(); };
        m_progress = std::make_unique<ProgressService>(record, Pictures.ilClefs, Pictures.ilNotes, m_boxes, m_help, m_modules,
                                                        m_settings, clear);
        m_progress->setTimeLimitSource([this] { return Session.timeLimit(); });
        m_progress->setNoteNaming(Session.noteNaming());
        m_progress->setZoom(Zoom());
        // A quiz played before the window was first asked for is the one it
        // opens on.
        if (FLastQuizUnseen)
            m_progress->quizEnded();
        FLastQuizUnseen = false;
    }
    m_progress->open(this);
}

ProgressService* TFormQuavelet::Progress() const { return m_progress.get(); }
