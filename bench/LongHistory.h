#pragma once

#include <QString>

#include <string>

// A long record for the benchmarks: a year of quizzes of twenty answers each,
// every input type and level in turn, the last ones today.
inline constexpr int LongHistoryQuizzes = 10000;

// Makes the record in folder and fills it. False with the reason in *error
// when it could not be made.
bool FillLongHistory(const QString& folder, std::string* error);
