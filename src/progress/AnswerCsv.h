#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QuizRecord;

// One CSV record: fields joined by commas and ended by CRLF. A field that
// holds a comma, a double quote, a carriage return or a line feed is put in
// double quotes with its own double quotes doubled, so any text reads back
// as it was written.
QString CsvLine(const QStringList& fields);

// The header line of the export, naming its columns.
QStringList AnswerCsvColumns();

// Told the answers written so far, every thousand answers or few
// milliseconds of writing, whichever comes first; returns false to stop.
using CsvProgress = std::function<bool(qint64 written)>;

// Writes the header and then every answer of the record with its quiz, one
// line each, in the order they were given, as UTF-8. False when the record
// or the device failed, or progress said stop; the reason then goes to
// *error (empty when stopped).
bool WriteAnswersCsv(const QuizRecord& record, QIODevice& out, QString* error,
                     const CsvProgress& progress = CsvProgress());

// Why the answers may not be written at path: the record's own files, and
// anything in the folder that holds them, are never written over; nor is
// what is not a regular file (a pipe, a device, a folder). Empty when path
// may be written.
QString ExportRefusal(const QuizRecord& record, const QString& path);

// Exports into the file at path, replacing it only once everything was
// written; a failed or stopped export leaves it as it was. Returns an empty
// text on success, else the reason in plain words (empty reason never: a
// stopped export says so).
QString ExportAnswersCsv(const QuizRecord& record, const QString& path, const CsvProgress& progress = CsvProgress());
