#pragma once

#include "record/QuizRecord.h"

#include <QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

#include <vector>

// Scores over time: one point per quiz, oldest first, with the best
// completed quiz of each level marked where its score was first reached.
class ScoreChart : public QChartView {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget* parent = nullptr);

    void showQuizzes(const std::vector<QuizRow>& quizzes);

private:
    QLineSeries* m_scores = nullptr;
    QScatterSeries* m_bests = nullptr;
    QValueAxis* m_quizAxis = nullptr;
    QValueAxis* m_scoreAxis = nullptr;
};
