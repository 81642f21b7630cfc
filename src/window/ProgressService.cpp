/*
 * Serves the progress window: it loads the window from a module on first open, then answers the
 * window's ProgressHost calls for the record, pictures, note descriptions, clearing, CSV export,
 * boxes, help, settings, clock and time limit. m_window is a QPointer, so it reads null once the
 * widget is gone, and a null window makes open load again. m_showLastQuiz holds a finished quiz
 * until the window is visible: quizEnded sets it and turnToLastQuiz clears it. The window's
 * followZoom and showLastQuiz are reached by name through Qt's meta-object system.
 */
#include "window/ProgressService.h"

#include "settings/ProgramSettings.h"
#include "canvas/SystemColors.h"
#include "controls/MessageBoxes.h"
#include "help/HelpEngine.h"
#include "modules/ModuleLoader.h"
#include "progress/AnswerCsv.h"
#include "settings/SettingsStore.h"
#include "window/HelpTopics.h"

#include <QCoreApplication>
#include <QFileDialog>

// Building fails if the module's help constant and the program's progress topic drift apart.
static_assert(ProgressHelpTopic == int(HelpTopic::Progress), "the progress window opens its own help topic");

ProgressService::ProgressService(RecordSource record, ImageList clefs, ImageList notes, MessageBoxes& boxes,
                                 HelpEngine& help, ModuleLoader& modules, ProgramSettings& settings,
                                 HistoryClearer clear)
    : m_record(std::move(record)), m_clear(std::move(clear)), m_boxes(boxes), m_help(help), m_modules(modules),
      m_settings(settings), m_clefs(std::move(clefs)), m_notes(std::move(notes)) {}

// With no window, or one already destroyed, m_window is null and the delete does nothing.
ProgressService::~ProgressService() { delete m_window; }

QString ProgressService::moduleFile() { return QStringLiteral(QUAVELET_PROGRESS_MODULE); }

bool ProgressService::open(QWidget* owner) {
    if (!m_window) {
        // as<> yields the creation function, or null when the entry point could not be found,
        // leaving the loader's reason in whyNot.
        const ModuleEntry loaded = m_modules.load(moduleFile(), ProgressInterface, ProgressEntryPoint);
        QString whyNot = loaded.whyNot;
        const auto create = loaded.as<ProgressCreateFunction>();
        QWidget* window = create ? create(this, owner) : nullptr;
        // Either failure leaves m_window null, so the next open tries loading again. A missing
        // function keeps the loader's reason, and a function that made no window gets this text
        // instead.
        if (!window) {
            if (create)
                whyNot = QCoreApplication::translate("ProgressService", "the window could not be made");
            m_boxes.information(owner, QCoreApplication::translate("ProgressService",
                                                                   "The progress window cannot be opened: %1")
                                           .arg(whyNot));
            return false;
        }
        m_window = window;
    }
    // The pending last quiz is turned to before the window shows.
    if (m_showLastQuiz)
        turnToLastQuiz();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

// Without a source this returns nullptr and leaves whyNot unchanged.
QuizRecord* ProgressService::record(QString* whyNot) { return m_record ? m_record(whyNot) : nullptr; }

LabelledPicture ProgressService::notePicture(NotePicture picture, const std::vector<NoteTally>& tallies) {
    const NoteAccuracyMap map(tallies);
    // LastQuiz has no note picture here; it is drawn by lastQuizPicture, and it falls through to
    // an empty picture.
    switch (picture) {
    case NotePicture::Staves: return DrawAccuracyStaves(map, m_clefs, m_notes, ButtonFace(), m_naming);
    case NotePicture::GuitarStaff: return DrawAccuracyGuitarStaff(map, m_clefs, m_notes, ButtonFace(), m_naming);
    case NotePicture::Fingerboard: return DrawAccuracyFingerboard(map, m_naming);
    case NotePicture::LastQuiz: break;
    }
    return {};
}

LabelledPicture ProgressService::lastQuizPicture(const QuizWithAnswers& quiz) {
    return DrawLastQuiz(quiz.quiz, quiz.answers, m_clefs, m_notes, ButtonFace());
}

// The window is rebuilt through open, so its texts come from the language now in use; a hidden
// window is only dropped and is made at its next open.
void ProgressService::languageChanged(QWidget* owner) {
    if (!m_window)
        return;
    const bool open = m_window->isVisible();
    delete m_window;
    m_window = nullptr;
    if (open)
        this->open(owner);
}

void ProgressService::setZoom(int zoom) {
    // The same zoom again sends nothing. The value is stored before the call, so the window
    // reading zoom() sees the new one.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // Called by name: the window's class lives in its module.
    if (m_window)
        QMetaObject::invokeMethod(m_window, "followZoom");
}

void ProgressService::quizEnded() {
    m_showLastQuiz = true;
    // A hidden or unmade window keeps the flag set, and open turns to the quiz later.
    if (m_window && m_window->isVisible())
        turnToLastQuiz();
}

void ProgressService::turnToLastQuiz() {
    // Cleared first, so a later open shows the window without turning to the quiz again.
    m_showLastQuiz = false;
    // Called by name: the window's class lives in its module.
    QMetaObject::invokeMethod(m_window, "showLastQuiz");
}

QString ProgressService::describeNote(NotePicture picture, const std::vector<NoteTally>& tallies, QPoint at) {
    return DescribeNoteAt(NoteAccuracyMap(tallies), picture, at, m_naming);
}

QString ProgressService::clearHistory() {
    // A given clearer takes precedence. Otherwise the record is opened and cleared here: success
    // gives an empty string, and failure gives the record's last error or the reason it could not
    // be opened.
    if (m_clear)
        return m_clear();
    QString whyNot;
    QuizRecord* target = record(&whyNot);
    if (!target)
        return whyNot;
    return target->clearHistory() ? QString() : target->lastError();
}

QString ProgressService::exportAnswers(const QString& path, const ExportProgress& progress) {
    QString whyNot;
    const QuizRecord* source = record(&whyNot);
    // If the record cannot be opened, its reason is returned and nothing is exported.
    return source ? ExportAnswersCsv(*source, path, progress) : whyNot;
}

QString ProgressService::askExportFile(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("ProgressService", "Export Answers"), suggested,
        QCoreApplication::translate("ProgressService", "CSV files (*.csv);;All files (*)"));
}

bool ProgressService::confirmDestruction(QWidget* parent, const QString& text) {
    return m_boxes.confirmDestruction(parent, text);
}

void ProgressService::information(QWidget* parent, const QString& text) {
    m_boxes.information(parent, text);
}

void ProgressService::showHelp(int topic) { m_help.call(HelpCommand::Context, topic); }

bool ProgressService::practiseWeakNotes() const { return m_settings.PracticeWeakNotes; }

void ProgressService::setPractiseWeakNotes(bool on) { m_settings.setPracticeWeakNotes(on); }

QByteArray ProgressService::windowGeometry() const { return m_settings.ProgressWindowGeometry; }

void ProgressService::setWindowGeometry(const QByteArray& geometry) { m_settings.setProgressWindowGeometry(geometry); }

// A clock set through setClock replaces the current UTC time, so times can be fixed from outside.
QDateTime ProgressService::now() const { return m_clock ? m_clock() : QDateTime::currentDateTimeUtc(); }

// With no source set, the time per note is SecondsPerNote.
int ProgressService::timeLimit() const { return m_timeLimit ? m_timeLimit() : SecondsPerNote; }
