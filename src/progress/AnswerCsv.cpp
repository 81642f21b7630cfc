#include "progress/AnswerCsv.h"

#include "progress/NoteNames.h"
#include "record/QuizRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStorageInfo>

#include <optional>

#include <sys/stat.h>

namespace {

QString CsvField(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (const QChar c : text)
        quote = quote || special.contains(c);
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString Time(const std::optional<QDateTime>& time) {
    return time && time->isValid() ? time->toUTC().toString(Qt::ISODate) : QString();
}

// How often the writing stops to tell its progress: often enough that a
// window showing it never looks stuck, whatever the speed of the machine.
constexpr qint64 ProgressEveryMs = 10;
constexpr qint64 ProgressEveryRows = 1024;
// Below this much room a write that failed is put down to a full disk.
constexpr qint64 FullDiskBytes = 64 * 1024;

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

// The file a name leads to (through links), or nothing when there is none.
std::optional<FileId> IdOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

QString YesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

QStringList AnswerFields(const AnswerWithQuiz& row) {
    const QuizRow& quiz = row.quiz;
    const AnswerRow& answer = row.answer;
    const bool guitar = quiz.setup.inputType == TInputType::itGuitar;
    return {
        QString::number(quiz.id),
        Time(quiz.setup.started),
        Time(quiz.ended),
        InputTypeName(quiz.setup.inputType),
        guitar ? QString() : StaffChoiceName(quiz.setup.staffChoice),
        YesNo(quiz.setup.fullRange),
        QString::number(quiz.setup.level),
        QString::number(quiz.score),
        YesNo(quiz.completed),
        QString::number(answer.position),
        NoteName(answer.step),
        guitar ? QString::number(answer.string) : QString(),
        guitar ? QString::number(answer.fret) : QString(),
        AnswerCodeName(answer.answerCode),
        VerdictName(answer.verdict),
        // Without a time limit no countdown ran: nothing was left of it.
        quiz.setup.secondsPerNote == NoTimeLimit ? QString() : QString::number(answer.secondsLeft),
        QString::number(answer.points),
        QString::number(answer.answerMs),
        Time(answer.answeredAt),
        quiz.setup.secondsPerNote == NoTimeLimit ? QStringLiteral("none") : QString::number(quiz.setup.secondsPerNote),
    };
}

} // namespace

QString CsvLine(const QStringList& fields) {
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += CsvField(fields[i]);
    }
    return line + QStringLiteral("\r\n");
}

QStringList AnswerCsvColumns() {
    return {QStringLiteral("quiz"),        QStringLiteral("quiz started"), QStringLiteral("quiz ended"),
            QStringLiteral("input"),       QStringLiteral("staff"),        QStringLiteral("full range"),
            QStringLiteral("level"),       QStringLiteral("score"),        QStringLiteral("completed"),
            QStringLiteral("position"),    QStringLiteral("note"),         QStringLiteral("string"),
            QStringLiteral("fret"),        QStringLiteral("answer"),       QStringLiteral("verdict"),
            QStringLiteral("seconds left"), QStringLiteral("points"),      QStringLiteral("answer ms"),
            QStringLiteral("answered at"),
            // Columns added later go last, so that a reader of earlier
            // exports finds every column where it was.
            QStringLiteral("seconds per note")};
}

bool WriteAnswersCsv(const QuizRecord& record, QIODevice& out, QString* error, const CsvProgress& progress) {
    auto write = [&out](const QString& line) {
        const QByteArray bytes = line.toUtf8();
        return out.write(bytes) == bytes.size();
    };
    bool written = write(CsvLine(AnswerCsvColumns()));
    bool stopped = false;
    qint64 rows = 0;
    QElapsedTimer sinceTold;
    sinceTold.start();
    const bool read = written && record.forEachAnswer([&](const AnswerWithQuiz& row) {
        written = write(CsvLine(AnswerFields(row)));
        ++rows;
        if (written && progress && (rows % ProgressEveryRows == 0 || sinceTold.elapsed() >= ProgressEveryMs)) {
            stopped = !progress(rows);
            sinceTold.restart();
        }
        return written && !stopped;
    });
    if (stopped) {
        if (error)
            error->clear();
        return false;
    }
    if (!written) {
        if (error)
            *error = out.errorString();
        return false;
    }
    if (!read) {
        if (error)
            *error = record.lastError();
        return false;
    }
    return true;
}

QString ExportRefusal(const QuizRecord& record, const QString& path) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("\"%1\" is not a plain file.").arg(QDir::toNativeSeparators(path));
    // The folder compared with its links resolved, and the file by what it
    // is, so that no other name for the record (a link, a second hard link)
    // gets past.
    const QString recordFile = record.filePath();
    const QString recordFolder = QFileInfo(recordFile).absoluteDir().canonicalPath();
    const QString targetFolder = target.absoluteDir().canonicalPath();
    const QString resolved = target.exists() ? QFileInfo(target.canonicalFilePath()).absolutePath() : targetFolder;
    const QString refusal = QCoreApplication::translate("AnswerCsv",
                                                        "the folder \"%1\" holds the record of quizzes itself, and "
                                                        "nothing is written there. Choose another folder.")
                                .arg(QDir::toNativeSeparators(recordFolder));
    if (!recordFolder.isEmpty() && (targetFolder == recordFolder || resolved == recordFolder))
        return refusal;
    if (const std::optional<FileId> id = IdOf(path)) {
        for (const char* suffix : {"", "-wal", "-shm"})
            if (IdOf(recordFile + QLatin1String(suffix)) == id)
                return refusal;
    }
    return QString();
}

QString ExportAnswersCsv(const QuizRecord& record, const QString& path, const CsvProgress& progress) {
    if (const QString refusal = ExportRefusal(record, path); !refusal.isEmpty())
        return refusal;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A write that failed on a full disk says so; the partial file is only
    // removed after looking, as removing it frees the room again.
    const QString folder = QFileInfo(path).absolutePath();
    const auto failure = [&](const QString& error) {
        const QStorageInfo disk(folder);
        const bool full = disk.isValid() && disk.bytesAvailable() < FullDiskBytes;
        const QString why =
            full ? QCoreApplication::translate("AnswerCsv", "the disk holding \"%1\" is full.").arg(QDir::toNativeSeparators(folder)) : error;
        file.cancelWriting();
        return why;
    };
    QString error;
    if (!WriteAnswersCsv(record, file, &error, progress)) {
        if (error.isEmpty() && progress) {
            file.cancelWriting();
            return QCoreApplication::translate("AnswerCsv", "the export was stopped.");
        }
        return failure(error.isEmpty() ? QCoreApplication::translate("AnswerCsv", "The answers could not be written.") : error);
    }
    // Everything is written out before the file takes the name, so that
    // the last buffer's failure is seen here.
    if (!file.flush())
        return failure(file.errorString());
    if (!file.commit())
        return failure(file.errorString());
    return QString();
}
