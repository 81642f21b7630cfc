/*
 * Loads the progress window from its own module the first time it is opened, and answers that
 * window's requests for the program. It hands out the quiz record, draws the note pictures from
 * tallies, clears the history, exports answers as CSV, shows dialogs and help, and keeps the
 * window's settings in the program's settings key. The window is made once, kept in m_window and
 * deleted with the service.
 */
#include "progress/ProgressService.h"

#include "Main.h"
#include "platform/HelpEngine.h"
#include "platform/MessageBoxes.h"
#include "platform/ModuleLoader.h"
#include "platform/SettingsStore.h"
#include "platform/SystemColors.h"
#include "progress/AnswerCsv.h"

#include <QFileDialog>

namespace {


// The module's file name is fixed when the program is built; modulePath() turns it into the path
// to load from.
const QString ModuleFile = QStringLiteral(QUAVELET_PROGRESS_MODULE);

// Gives an empty string when there is no registry, the program key cannot be opened or the value
// is missing, so callers need no separate failure case.
QString ProgramKeyString(const QString& name) {
    if (!Registry)
        return QString();
    if (const std::optional<SettingsKey> program = Registry->openProgramKey())
        return program->readString(name).value_or(QString());
    return QString();
}

} // namespace

ProgressService::ProgressService(RecordSource record, ImageList clefs, ImageList notes, MessageBoxes& boxes,
                                 HelpEngine& help, HistoryClearer clear)
    : m_record(std::move(record)), m_clear(std::move(clear)), m_boxes(boxes), m_help(help), m_clefs(std::move(clefs)), m_notes(std::move(notes)) {}

ProgressService::~ProgressService() { delete m_window; }

QString ProgressService::modulePath() { return ProgramModulePath(ModuleFile); }

void ProgressService::setModulePath(const QString& path) { SetProgramModulePath(ModuleFile, path); }

// Only the first successful call loads the module and makes the window; later calls just bring it
// to the front. On failure the player is told why, false is returned and m_window stays null, so
// the next call tries loading again.
bool ProgressService::open(QWidget* owner) {
    if (!m_window) {
        QString whyNot;
        const auto create = reinterpret_cast<ProgressCreateFunction>(
            LoadModuleEntry(modulePath(), ProgressEntryPoint, &whyNot));
        QWidget* window = create ? create(this, owner) : nullptr;
        if (!window) {
            // The entry point was found but returned no window, so the loader gave no reason and
            // one is supplied here.
            if (create)
                whyNot = QStringLiteral("the window could not be made");
            m_boxes.information(owner, QStringLiteral("The progress window cannot be opened: ") +
                                                           whyNot);
            return false;
        }
        m_window = window;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

QuizRecord* ProgressService::record(QString* whyNot) { return m_record ? m_record(whyNot) : nullptr; }

// The map is rebuilt from the tallies on every call, so each picture reflects exactly the tallies
// passed in.
QImage ProgressService::notePicture(NotePicture picture, const std::vector<NoteTally>& tallies) {
    const NoteAccuracyMap map(tallies);
    switch (picture) {
    case NotePicture::Staves: return DrawAccuracyStaves(map, m_clefs, m_notes, ButtonFace());
    case NotePicture::GuitarStaff: return DrawAccuracyGuitarStaff(map, m_clefs, m_notes, ButtonFace());
    case NotePicture::Fingerboard: return DrawAccuracyFingerboard(map);
    }
    return QImage();
}

QString ProgressService::describeNote(NotePicture picture, const std::vector<NoteTally>& tallies, QPoint at) {
    return DescribeNoteAt(NoteAccuracyMap(tallies), picture, at);
}

// A clearer given at construction does the whole job; without one, the record is cleared directly
// and its last error is reported on failure.
QString ProgressService::clearHistory() {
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
    // An empty result means the export succeeded.
    return source ? ExportAnswersCsv(*source, path, progress) : whyNot;
}

QString ProgressService::askExportFile(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export Answers"), suggested,
                                        QStringLiteral("CSV files (*.csv);;All files (*)"));
}

bool ProgressService::confirmDestruction(QWidget* parent, const QString& text) {
    return m_boxes.confirmDestruction(parent, text);
}

void ProgressService::information(QWidget* parent, const QString& text) {
    m_boxes.information(parent, text);
}

void ProgressService::showHelp(int topic) { m_help.call(HelpCommand::Context, topic); }

bool ProgressService::practiseWeakNotes() const { return PracticeWeakNotes; }

void ProgressService::setPractiseWeakNotes(bool on) { SetPracticeWeakNotes(on); }

// The geometry is stored as base64 text; a missing value decodes to empty bytes.
QByteArray ProgressService::windowGeometry() const {
    return QByteArray::fromBase64(ProgramKeyString(SettingsValue::ProgressWindow).toLatin1());
}

void ProgressService::setWindowGeometry(const QByteArray& geometry) {
    if (!Registry)
        return;
    if (std::optional<SettingsKey> program = Registry->openProgramKey())
        program->writeString(SettingsValue::ProgressWindow, QString::fromLatin1(geometry.toBase64()));
}

// A clock, when set, replaces the system time, so the day boundaries for the totals can be fixed.
QDateTime ProgressService::now() const { return m_clock ? m_clock() : QDateTime::currentDateTimeUtc(); }
