#pragma once

#include "record/QuizRecord.h"

#include <QString>

// Finding and loading the record module, which holds the database code. It
// is loaded on the first call, never at start-up, and stays loaded.

// The folder the record lives in: the user's data folder.
QString DefaultRecordFolder();

// Loads the module when needed and opens the record in options.folder. When
// the module cannot be loaded, whyNot says so and no record is given.
RecordOpening OpenQuizRecord(const RecordOptions& options);

// The module's file, found next to the program (build tree) or in the
// program's library folder (installed tree). Tests name it themselves.
QString RecordModulePath();
void SetRecordModulePath(const QString& path);
