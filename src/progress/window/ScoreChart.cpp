#include "progress/window/ScoreChart.h"

#include "quiz/QuizRules.h"

#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <map>

namespace {
constexpr int HighestScore = NotesPerQuiz * MaxNotePoints;
constexpr int MaxPlottedPoints = 1000;
} // namespace

ScoreChart::ScoreChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("chartScores"));
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    m_scores = new QLineSeries(chart);
    m_scores->setName(QStringLiteral("Score of each quiz"));
    m_scores->setPen(QPen(QColor(40, 90, 170), 2));
    m_bests = new QScatterSeries(chart);
    m_bests->setName(QStringLiteral("Best of each level"));
    m_bests->setMarkerSize(11);
    m_bests->setColor(QColor(230, 150, 0));
    m_bests->setBorderColor(Qt::black);
    m_bests->setPointLabelsVisible(true);
    m_bests->setPointLabelsFormat(QStringLiteral("@yPoint"));
    m_bests->setPointLabelsClipping(false);
    chart->addSeries(m_scores);
    chart->addSeries(m_bests);

    m_quizAxis = new QValueAxis(chart);
    m_quizAxis->setTitleText(QStringLiteral("Quizzes, oldest first"));
    m_quizAxis->setLabelFormat(QStringLiteral("%d"));
    m_scoreAxis = new QValueAxis(chart);
    m_scoreAxis->setTitleText(QStringLiteral("Score"));
    // Room above the best score for the marks' labels, with the ticks still
    // on round scores.
    m_scoreAxis->setRange(0, HighestScore + 25);
    m_scoreAxis->setTickType(QValueAxis::TicksDynamic);
    m_scoreAxis->setTickAnchor(0);
    m_scoreAxis->setTickInterval(40);
    m_scoreAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_quizAxis, Qt::AlignBottom);
    chart->addAxis(m_scoreAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(m_scores), static_cast<QAbstractSeries*>(m_bests)}) {
        series->attachAxis(m_quizAxis);
        series->attachAxis(m_scoreAxis);
    }
    // The view comes with a chart of its own, which setting another one
    // releases without deleting.
    QChart* unused = QChartView::chart();
    setChart(chart);
    delete unused;
    setRenderHint(QPainter::Antialiasing);
}

void ScoreChart::showQuizzes(const std::vector<QuizRow>& quizzes) {
    const int count = static_cast<int>(quizzes.size());
    // A long record has more quizzes than the chart has pixels across: then
    // each point is the mean of a run of consecutive quizzes, which reads as
    // a trend instead of a solid band and draws in a fraction of the time.
    const int run = std::max(1, (count + MaxPlottedPoints - 1) / MaxPlottedPoints);
    QList<QPointF> scores;
    scores.reserve(count / run + 1);
    for (int first = 0; first < count; first += run) {
        const int last = std::min(first + run, count) - 1;
        double total = 0;
        for (int i = first; i <= last; ++i)
            total += quizzes[static_cast<std::size_t>(i)].score;
        scores.append(QPointF((first + last) / 2.0 + 1, total / (last - first + 1)));
    }
    m_scores->setName(run == 1 ? QStringLiteral("Score of each quiz")
                               : QStringLiteral("Average score of every %1 quizzes").arg(run));
    // The best completed score of each level and where it was first reached.
    std::map<int, QPointF> bests;
    for (int i = 0; i < count; ++i) {
        const QuizRow& quiz = quizzes[static_cast<std::size_t>(i)];
        if (!quiz.completed)
            continue;
        auto best = bests.find(quiz.setup.level);
        if (best == bests.end() || best->second.y() < quiz.score)
            bests[quiz.setup.level] = QPointF(i + 1, quiz.score);
    }
    QList<QPointF> marks;
    for (const auto& [level, point] : bests)
        marks.append(point);
    m_scores->replace(scores);
    m_bests->replace(marks);
    // A few whole-number ticks: the axis of a single quiz still has a width.
    m_quizAxis->setRange(count > 1 ? 1 : 0, std::max(count, 2));
    m_quizAxis->applyNiceNumbers();
    if (count == 0) {
        chart()->setTitle(QStringLiteral("No quizzes match these choices"));
    } else {
        const QLocale locale;
        const QString first = locale.toString(quizzes.front().setup.started.toLocalTime().date(), QLocale::ShortFormat);
        const QString last = locale.toString(quizzes.back().setup.started.toLocalTime().date(), QLocale::ShortFormat);
        chart()->setTitle(count == 1 ? QStringLiteral("1 quiz, %1").arg(first)
                                   : QStringLiteral("%1 quizzes, %2 to %3").arg(count).arg(first, last));
    }
}
