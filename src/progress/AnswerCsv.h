#pragma once

#include <QString>
#include <QStringList>

class QIODevice;
class QuizRecord;

// One CSV record: fields joined by commas and ended by CRLF. A field that
// holds a comma, a double quote, a carriage return or a line feed is put in
// double quotes with its own double quotes doubled, so any text reads back
// as it was written.
QString CsvLine(const QStringList& fields);

// The header line of the export, naming its columns.
QStringList AnswerCsvColumns();

// Writes the header and then every answer of the record with its quiz, one
// line each, in the order they were given, as UTF-8. False when the record
// or the device failed; the reason then goes to *error.
bool WriteAnswersCsv(const QuizRecord& record, QIODevice& out, QString* error);

// Exports into the file at path, replacing it only once everything was
// written. Refuses what is not a regular file (a pipe, a device, a folder).
// Returns an empty text on success, else the reason in plain words.
QString ExportAnswersCsv(const QuizRecord& record, const QString& path);
