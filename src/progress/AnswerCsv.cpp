#include "progress/AnswerCsv.h"

#include "progress/NoteNames.h"
#include "record/QuizRecord.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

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
        QString::number(answer.secondsLeft),
        QString::number(answer.points),
        QString::number(answer.answerMs),
        Time(answer.answeredAt),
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
            QStringLiteral("answered at")};
}

bool WriteAnswersCsv(const QuizRecord& record, QIODevice& out, QString* error) {
    auto write = [&out](const QString& line) {
        const QByteArray bytes = line.toUtf8();
        return out.write(bytes) == bytes.size();
    };
    bool written = write(CsvLine(AnswerCsvColumns()));
    const bool read = written && record.forEachAnswer([&](const AnswerWithQuiz& row) {
        written = write(CsvLine(AnswerFields(row)));
        return written;
    });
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

QString ExportAnswersCsv(const QuizRecord& record, const QString& path) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("\"%1\" is not a plain file.").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString error;
    if (!WriteAnswersCsv(record, file, &error)) {
        file.cancelWriting();
        return error.isEmpty() ? QStringLiteral("The answers could not be written.") : error;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
