#pragma once

#include <sqlite3.h>

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>

// One prepared statement, finalized with its owner. Binding indexes and
// column indexes count as SQLite counts them: bindings from 1, columns from 0.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~SqliteStatement() { sqlite3_finalize(m_stmt); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // SQLITE_OK when the statement was prepared.
    int prepared() const { return m_rc; }

    SqliteStatement& bind(int index, std::int64_t value) {
        sqlite3_bind_int64(m_stmt, index, value);
        return *this;
    }

    // SQLITE_ROW while rows come, SQLITE_DONE at the end, else the error.
    int step() { return m_stmt ? sqlite3_step(m_stmt) : m_rc; }
    // Ready to run again; keeps the bindings until they are set anew.
    void reset() {
        if (m_stmt)
            sqlite3_reset(m_stmt);
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    int number(int column) const { return sqlite3_column_int(m_stmt, column); }
    // A number the file holds, kept within lowest..highest: any file may
    // hold any value, and what is read goes into arithmetic.
    int bounded(int column, int lowest, int highest) const {
        return static_cast<int>(std::clamp<std::int64_t>(sqlite3_column_int64(m_stmt, column), lowest, highest));
    }
    // A sum read as a real (SQLite's TOTAL never overflows), within
    // 0..highest; anything that is not a finite number reads as 0.
    double boundedReal(int column, double highest) const {
        const double value = sqlite3_column_double(m_stmt, column);
        return std::isfinite(value) ? std::clamp(value, 0.0, highest) : 0.0;
    }
    double real(int column) const { return sqlite3_column_double(m_stmt, column); }
    const unsigned char* text(int column) const { return sqlite3_column_text(m_stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};
