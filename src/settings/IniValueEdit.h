#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Setting one value of an INI settings file by editing its text, so that
// every other byte stays as it was: comments, blank lines, the order of the
// lines and values written in ways QSettings would not write them back.
// (A rewrite by QSettings keeps only what it understood, and would cut a
// value short at an unquoted ";".)

// The text with the value `key` of the root group ("[General]", or the lines
// before the first section) set to `value`. Every line of that key in the
// root group gets the new value, leaving its spacing and any comment after
// it. When there is none, the line is added after the last value of the
// root group's first block (the lines before the first section, or a
// "[General]" section), or just after an empty "[General]" header, or else
// as a new "[General]" section at the top of the file. `key` and `value`
// must need no escaping (letters, digits, a sign).
QByteArray WithRootValue(const QByteArray& text, QByteArrayView key, QByteArrayView value);

// Reads the file, sets the value as above and saves the result in one step
// (the file is replaced only once the new text is complete). A file that
// already holds the value is not written. False when the file could not be
// read or saved; a file of more than `limit` bytes, or anything but a regular
// file, is not read.
bool SetRootValueInFile(const QString& fileName, QByteArrayView key, QByteArrayView value, qint64 limit);
