#pragma once

#include "progress/QuizKinds.h"
#include "record/QuizRecord.h"

#include <QChartView>
#include <QFont>

#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

// Scores over time, oldest first: a line for each kind of quiz through its
// completed quizzes, a hollow mark for each quiz ended early (never a score
// on a line: it did not ask twenty notes), and the best completed quiz of
// each level of each kind marked where its score was first reached. Resting
// the pointer on a mark tells of its quiz through hoverText.
class ScoreChart : public QChartView {
    Q_OBJECT
public:
    explicit ScoreChart(QWidget* parent = nullptr);

    void showQuizzes(const std::vector<QuizRow>& quizzes);

    // The series on show: the kinds' lines, their hollow marks, the bests.
    QList<QLineSeries*> kindLines() const;
    QScatterSeries* bests() const { return m_bests; }
    QValueAxis* quizAxis() const { return m_quizAxis; }
    // How many of the quizzes shown ended early.
    int endedEarly() const { return m_endedEarly; }

    // The line about the quiz (or run of quizzes) at a point of a series;
    // empty when none is there.
    QString describe(const QXYSeries* series, const QPointF& point) const;

Q_SIGNALS:
    // A line about the mark under the pointer; empty when it leaves.
    void hoverText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The legend's names whole in the column the chart gives it.
    void fitLegend();
    QFont m_legendFont;

private:
    // What a point of a series stands for: quizzes first to last (1-based,
    // in the order shown) of one kind; one quiz unless a long record is
    // drawn as the means of runs.
    struct PointSource {
        double x;
        int first;
        int last;
        double score;
    };
    void addSeries(QXYSeries* series, std::vector<PointSource> sources);
    QString describeQuiz(int number) const;
    // The bests' scores are written beside them only while no two labels
    // would overlap at the chart's present size; hover names them anyway.
    void placeBestLabels();

    QValueAxis* m_quizAxis = nullptr;
    QValueAxis* m_scoreAxis = nullptr;
    QScatterSeries* m_bests = nullptr;
    std::vector<QuizRow> m_quizzes;
    std::vector<std::pair<const QXYSeries*, std::vector<PointSource>>> m_sources;
    int m_endedEarly = 0;
};
