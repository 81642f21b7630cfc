#pragma once

#include "record/QuizRecord.h"

#include <sqlite3.h>

#include <memory>

class PageCheck;
class SqliteStatement;

// The record in one SQLite database file, in write-ahead-log mode.
class SqliteRecord final : public QuizRecord {
public:
    // Opens (creating when missing) the database in options.folder. A file
    // that is damaged or not a database is moved aside under a dated name and
    // a fresh one started.
    static RecordOpening open(const RecordOptions& options);
    ~SqliteRecord() override;

    std::optional<std::int64_t> beginQuiz(const QuizSetup& setup) override;
    bool recordAnswer(std::int64_t quizId, const AnswerRow& answer) override;
    bool endQuiz(std::int64_t quizId, const QDateTime& ended, int score, bool completed) override;
    bool clearHistory() override;

    std::vector<QuizRow> quizzes(const QuizFilter& filter) const override;
    std::vector<NoteTally> noteTallies(const QuizFilter& filter) const override;
    std::vector<NoteTally> recentTallies(TInputType inputType, int answers) const override;
    Totals totals(const QuizFilter& filter) const override;
    std::vector<BestScore> bestScores() const override;
    std::optional<int> bestScore(const QuizSetup& setup) const override;
    std::optional<QuizWithAnswers> lastQuiz() const override;
    bool forEachAnswer(const std::function<bool(const AnswerWithQuiz&)>& visit) const override;

    QString lastError() const override { return m_lastError; }
    bool foundDamage() const override;
    QString filePath() const override { return m_path; }

private:
    SqliteRecord(sqlite3* db, QString path);
    // Records the reason for rc and returns false.
    bool failed(int rc) const;
    bool execute(const char* sql) const;
    std::vector<NoteTally> tallies(const QByteArray& sql, const std::vector<std::int64_t>& bindings) const;

    sqlite3* m_db;
    QString m_path;
    // Reading every page after an unclean close, while the quiz goes on.
    std::unique_ptr<PageCheck> m_pageCheck;
    // The statements every answer runs, prepared once.
    std::unique_ptr<SqliteStatement> m_insertAnswer;
    std::unique_ptr<SqliteStatement> m_addToQuiz;
    std::unique_ptr<SqliteStatement> m_addToTally;
    mutable QString m_lastError;
    mutable bool m_foundDamage = false;
};

// The player's words for an SQLite result that stops recording.
QString RecordErrorText(int rc);
