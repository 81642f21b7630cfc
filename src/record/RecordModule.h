#pragma once

#include "record/QuizRecord.h"

#include <QString>

class ModuleLoader;

// Finding and loading the record module, which holds the database code. It
// is loaded on the first call, never at start-up, and stays loaded.

// The folder the record lives in: the user's data folder.
QString DefaultRecordFolder();

// The record module's file name, under which a loader finds it.
QString RecordModuleFile();

// Loads the module through modules when needed and opens the record in
// options.folder. When the module cannot be loaded or is of another version,
// whyNot says so and no record is given.
RecordOpening OpenQuizRecord(ModuleLoader& modules, const RecordOptions& options);
