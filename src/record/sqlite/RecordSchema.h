#pragma once

#include <sqlite3.h>

// The record's tables. PRAGMA user_version holds the schema's version; each
// version's step brings a database of the version before it forward.
inline constexpr int RecordSchemaVersion = 4;

// Creates the tables in an empty database, or brings an older one forward,
// in one transaction. Returns SQLITE_OK, the SQLite error, or SQLITE_MISMATCH
// for a database written by a newer version, which is left as it is, or
// SQLITE_SCHEMA when its tables are not what its version says: another
// program changed them.
int PrepareRecordSchema(sqlite3* db);

// SQLITE_OK when every table and column the program uses is there, else
// SQLITE_SCHEMA.
int CheckRecordSchema(sqlite3* db);
