/*
 * Draws quiz scores with Qt Charts, oldest quiz first. showQuizzes takes the rows in play order
 * and splits each kind's quiz numbers into completed and ended early. When the record is longer
 * than MaxPlottedPoints, it averages them in runs. It then adds a line for each kind, hollow rings
 * for the early quizzes, one legend key for the rings, and a series of bests. addSeries keeps each
 * series' PointSource list in m_sources, in point order, so that describe can map a hovered point
 * back to quiz numbers in m_quizzes and emit hoverText. fitLegend and placeBestLabels depend on
 * the chart's present size, so each resize runs them again.
 */
#include "progress/window/ScoreChart.h"

#include "quiz/QuizRules.h"

#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <map>

namespace {
// The top of the score axis, before the headroom added for labels.
constexpr int HighestScore = NotesPerQuiz * MaxNotePoints;
// More points than the chart has pixels across only blur into a band: a
// longer record is drawn as the means of runs of consecutive quizzes.
constexpr int MaxPlottedPoints = 1000;
// The fill of the best marks; a black border sets them apart from the lines.
const QColor BestColour(230, 150, 0);
} // namespace

ScoreChart::ScoreChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("chartScores"));
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    // A column beside the plot: the kinds' names are long, and a row under
    // it would cut them short.
    chart->legend()->setAlignment(Qt::AlignRight);
    m_legendFont = chart->legend()->font();
    m_quizAxis = new QValueAxis(chart);
    m_quizAxis->setTitleText(tr("Quizzes, oldest first"));
    m_quizAxis->setLabelFormat(QStringLiteral("%d"));
    m_quizAxis->setTickType(QValueAxis::TicksDynamic);
    // With anchor 0 and dynamic ticks, the ticks fall on multiples of the interval counted from 0.
    // showQuizzes sets that interval to suit the number of quizzes.
    m_quizAxis->setTickAnchor(0);
    m_scoreAxis = new QValueAxis(chart);
    m_scoreAxis->setTitleText(tr("Score"));
    // Room above the best score for the marks' labels, with the ticks still
    // on round scores.
    m_scoreAxis->setRange(0, HighestScore + 25);
    m_scoreAxis->setTickType(QValueAxis::TicksDynamic);
    m_scoreAxis->setTickAnchor(0);
    // With the anchor at 0, the score ticks fall at 0, 40, 80 and so on.
    m_scoreAxis->setTickInterval(40);
    m_scoreAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_quizAxis, Qt::AlignBottom);
    chart->addAxis(m_scoreAxis, Qt::AlignLeft);
    // The view comes with a chart of its own, which setting another one
    // releases without deleting.
    QChart* unused = QChartView::chart();
    setChart(chart);
    delete unused;
    setRenderHint(QPainter::Antialiasing);
}

// Only the kinds' lines are QLineSeries; rings, the legend key and the bests are scatter series,
// so filtering on the type leaves the kind lines in the order they were added.
QList<QLineSeries*> ScoreChart::kindLines() const {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : chart()->series())
        if (series->type() == QAbstractSeries::SeriesTypeLine)
            lines.append(static_cast<QLineSeries*>(series));
    return lines;
}

// Each source gives its point as (x, score), so the points and the sources share indices, and
// describe relies on that. A series must be on the chart before attachAxis can bind it to the
// chart's axes. The hover lambda holds the raw series pointer, which is valid only while the chart
// keeps the series.
void ScoreChart::addSeries(QXYSeries* series, std::vector<PointSource> sources) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(sources.size()));
    for (const PointSource& source : sources)
        points.append(QPointF(source.x, source.score));
    series->replace(points);
    chart()->addSeries(series);
    series->attachAxis(m_quizAxis);
    series->attachAxis(m_scoreAxis);
    connect(series, &QXYSeries::hovered, this, [this, series](const QPointF& point, bool state) {
        Q_EMIT hoverText(state ? describe(series, point) : QString());
    });
    m_sources.emplace_back(series, std::move(sources));
}

void ScoreChart::showQuizzes(const std::vector<QuizRow>& quizzes) {
    // removeAllSeries deletes the series. m_sources and m_bests held pointers to them, so they are
    // cleared together here.
    chart()->removeAllSeries();
    m_sources.clear();
    m_quizzes = quizzes;
    m_bests = nullptr;
    const int count = static_cast<int>(quizzes.size());
    // A ceiling division: 2500 quizzes give (2500 + 999) / 1000 = 3, so each point is the mean of
    // 3 quizzes. 1000 quizzes give 1, and 0 quizzes give max(1, 0) = 1.
    const int run = std::max(1, (count + MaxPlottedPoints - 1) / MaxPlottedPoints);

    // The quizzes of each kind, by number, in the order played.
    std::array<std::vector<int>, QuizKindCount> completed;
    std::array<std::vector<int>, QuizKindCount> early;
    std::array<bool, QuizKindCount> present{};
    m_endedEarly = 0;
    // Quiz numbers are 1-based positions in quizzes. describe and describeQuiz subtract 1 to index
    // back.
    for (int number = 1; number <= count; ++number) {
        const QuizRow& quiz = quizzes[static_cast<std::size_t>(number - 1)];
        const auto kind = static_cast<std::size_t>(KindIndex(KindOf(quiz.setup)));
        present[kind] = true;
        (quiz.completed ? completed : early)[kind].push_back(number);
        m_endedEarly += quiz.completed ? 0 : 1;
    }
    // Groups consecutive entries of one kind's number list, which need not be consecutive overall.
    // The x of a group is the midpoint of its first and last numbers. With run 3 and numbers {2,
    // 5, 9, 10}, the groups are 2, 5, 9, which gives x 5.5 and the mean of the three scores, and
    // then 10 alone, which gives x 10; the last group may be shorter.
    const auto runsOf = [&](const std::vector<int>& numbers) {
        std::vector<PointSource> sources;
        for (std::size_t first = 0; first < numbers.size(); first += static_cast<std::size_t>(run)) {
            const std::size_t last = std::min(first + static_cast<std::size_t>(run), numbers.size()) - 1;
            double total = 0;
            for (std::size_t i = first; i <= last; ++i)
                total += quizzes[static_cast<std::size_t>(numbers[i] - 1)].score;
            sources.push_back({(numbers[first] + numbers[last]) / 2.0, numbers[first], numbers[last],
                               total / double(last - first + 1)});
        }
        return sources;
    };

    // Only completed quizzes compete. The strict < keeps the earlier quiz on a tie, so the mark
    // sits where the best score was first reached.
    std::map<std::pair<int, int>, PointSource> bests; // (kind, level): the best
    for (int number = 1; number <= count; ++number) {
        const QuizRow& quiz = quizzes[static_cast<std::size_t>(number - 1)];
        if (!quiz.completed)
            continue;
        const std::pair key{KindIndex(KindOf(quiz.setup)), quiz.setup.level};
        const auto best = bests.find(key);
        if (best == bests.end() || best->second.score < quiz.score)
            bests[key] = PointSource{double(number), number, number, double(quiz.score)};
    }

    // A kind whose quizzes all ended early still gets a line, with no points, so the legend names
    // it. sample exists only to turn the index back into a QuizKind.
    for (std::size_t index = 0; index < present.size(); ++index) {
        if (!present[index])
            continue;
        const QuizRow& sample = quizzes[static_cast<std::size_t>(
            (completed[index].empty() ? early[index] : completed[index]).front() - 1)];
        const QuizKind kind = KindOf(sample.setup);
        const QColor colour = KindColour(kind);
        auto* line = new QLineSeries;
        line->setName(run == 1 ? KindName(kind)
                               : tr("%1 (means of %2 quizzes)").arg(KindName(kind)).arg(run));
        line->setPen(QPen(colour, 2, KindLineStyle(kind)));
        line->setPointsVisible(true);
        line->setMarkerSize(7);
        addSeries(line, runsOf(completed[index]));
        if (!early[index].empty()) {
            // Hollow rings in the kind's colour; the legend names the line.
            auto* rings = new QScatterSeries;
            rings->setName(tr("%1, ended early").arg(KindName(kind)));
            rings->setMarkerSize(10);
            rings->setBrush(Qt::NoBrush);
            rings->setPen(QPen(colour, 2));
            addSeries(rings, runsOf(early[index]));
            // Hiding the rings' own legend markers leaves the single grey key below as the only
            // legend entry for rings.
            for (QLegendMarker* marker : chart()->legend()->markers(rings))
                marker->setVisible(false);
        }
    }
    if (m_endedEarly > 0) {
        // One legend entry says what the rings mean.
        auto* key = new QScatterSeries;
        key->setObjectName(QStringLiteral("endedEarlyKey"));
        key->setName(tr("Ended early (hollow)"));
        key->setMarkerSize(10);
        key->setBrush(Qt::NoBrush);
        key->setPen(QPen(Qt::darkGray, 2));
        // A series with no points, used only for its legend entry. Its sources are empty, so
        // describe skips it.
        addSeries(key, {});
    }
    std::vector<PointSource> bestPoints;
    for (const auto& [key, point] : bests)
        bestPoints.push_back(point);
    // The map iterates by (kind, level); sorting by x puts the bests in quiz order, which
    // placeBestLabels' early break relies on.
    std::sort(bestPoints.begin(), bestPoints.end(),
              [](const PointSource& a, const PointSource& b) { return a.x < b.x; });
    // The bests series is added even when no quiz was completed, so m_bests is never null after
    // showQuizzes.
    m_bests = new QScatterSeries;
    m_bests->setObjectName(QStringLiteral("bests"));
    m_bests->setName(tr("Best of each level"));
    m_bests->setMarkerSize(11);
    m_bests->setColor(BestColour);
    m_bests->setBorderColor(Qt::black);
    m_bests->setPointLabelsVisible(true);
    m_bests->setPointLabelsFormat(QStringLiteral("@yPoint"));
    m_bests->setPointLabelsClipping(false);
    addSeries(m_bests, std::move(bestPoints));

    // Whole quiz numbers only: the axis runs half a quiz beyond the first and
    // last, its ticks fall on whole numbers from 0 at a whole interval.
    m_quizAxis->setRange(0.5, std::max(count, 1) + 0.5);
    m_quizAxis->setTickInterval(QuizTickInterval(count));
    // Runs after the quiz axis range is set, because the label check converts value gaps to pixels
    // through the axis spans.
    placeBestLabels();

    if (count == 0) {
        chart()->setTitle(tr("No quizzes match these choices"));
        return;
    }
    const QLocale locale;
    // The dates are in local time; when the first and last fall on the same day, the title shows
    // one date.
    const QString first = locale.toString(quizzes.front().setup.started.toLocalTime().date(), QLocale::ShortFormat);
    const QString last = locale.toString(quizzes.back().setup.started.toLocalTime().date(), QLocale::ShortFormat);
    QString title = tr("%n quizzes", nullptr, count);
    if (m_endedEarly > 0)
        title += tr(" (%1 ended early)").arg(m_endedEarly);
    title += QStringLiteral(", ") + (first == last ? first : tr("%1 to %2").arg(first, last));
    chart()->setTitle(title);
    fitLegend();
}

// Tries sizes from the full size down in steps of 0.5 and stops at the first where the longest
// visible label fits. A 9 pt font tries 9, 8.5 and so on down to 6. If none fits, the font stays
// at the last size tried. Hidden markers, which are the rings', are not measured.
void ScoreChart::fitLegend() {
    // The column beside the plot is at most 40% of the chart's inner width
    // (Qt Charts' own share), less the marker and its spacing; a language
    // whose names are longer gets a smaller legend font, down to two
    // thirds, before they would be cut short.
    QLegend* legend = chart()->legend();
    const qreal inner = chart()->size().width() - 2 * 20;
    QFont font = m_legendFont;
    const qreal full = font.pointSizeF();
    for (qreal size = full; size >= full * 2 / 3; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font);
        // For a chart 640 wide, inner is 600 and the room is 240 less the font height and 24.
        const qreal room = inner * 0.4 - metrics.height() - 24;
        qreal longest = 0;
        for (const QLegendMarker* marker : legend->markers())
            if (marker->isVisible())
                longest = std::max(longest, metrics.horizontalAdvance(marker->label()));
        if (longest <= room)
            break;
    }
    // An unchanged font leads to no setFont call.
    if (legend->font() != font)
        legend->setFont(font);
}

// number is 1-based into m_quizzes. A completed quiz reports right of answered; an early one
// reports answered of NotesPerQuiz.
QString ScoreChart::describeQuiz(int number) const {
    const QuizRow& quiz = m_quizzes[static_cast<std::size_t>(number - 1)];
    const QLocale locale;
    QString line = tr("Quiz %1, %2: %3, level %4: ")
                       .arg(number)
                       .arg(locale.toString(quiz.setup.started.toLocalTime(), QLocale::ShortFormat),
                            KindName(KindOf(quiz.setup)))
                       .arg(quiz.setup.level);
    const QString points = tr("%n points", nullptr, quiz.score);
    if (quiz.completed)
        return line + tr("%1 of %2 right, %3").arg(quiz.right).arg(quiz.answered).arg(points);
    return line + tr("ended early after %1 of %2 notes, %3 right, %4")
                      .arg(quiz.answered)
                      .arg(NotesPerQuiz)
                      .arg(quiz.right)
                      .arg(points);
}

// Searches the series' stored sources and picks the nearest by x alone. A single-quiz point is
// described in full; a run reports its range and its mean rounded to whole points. A series not
// found, or with no sources, gives an empty string.
QString ScoreChart::describe(const QXYSeries* series, const QPointF& point) const {
    for (const auto& [shown, sources] : m_sources) {
        if (shown != series || sources.empty())
            continue;
        // The point nearest across: the pointer rests near a mark, not on it.
        const auto nearest = std::min_element(sources.begin(), sources.end(), [&](const auto& a, const auto& b) {
            return std::abs(a.x - point.x()) < std::abs(b.x - point.x());
        });
        if (nearest->first == nearest->last) {
            QString line = describeQuiz(nearest->first);
            if (series == m_bests)
                line = tr("Best of its level and kind. %1").arg(line);
            return line;
        }
        return tr("Quizzes %1 to %2 of %3: %4 points on average")
            .arg(nearest->first)
            .arg(nearest->last)
            .arg(KindName(KindOf(m_quizzes[static_cast<std::size_t>(nearest->first - 1)].setup)))
            .arg(nearest->score, 0, 'f', 0);
    }
    return QString();
}

// The base class resizes the chart first, so the legend and label checks measure the new size.
void ScoreChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    fitLegend();
    placeBestLabels();
}

// Converts value gaps between best marks to pixels. With a plot 500 px wide and a quiz span of
// 100, each quiz is 5 px, so a 24 px label collides only with marks under 4.8 quizzes across that
// are also closer than one label height vertically. A single collision hides every label.
void ScoreChart::placeBestLabels() {
    if (!m_bests)
        return;
    // Activating the layout updates plotArea to the present size before it is read.
    if (QGraphicsLayout* layout = chart()->layout())
        layout->activate();
    const QRectF plot = chart()->plotArea();
    const double quizSpan = m_quizAxis->max() - m_quizAxis->min();
    const double scoreSpan = m_scoreAxis->max() - m_scoreAxis->min();
    // Before the first layout the plot can have no size; this guard also keeps the divisions below
    // from dividing by zero.
    if (plot.width() <= 0 || plot.height() <= 0 || quizSpan <= 0 || scoreSpan <= 0)
        return;
    const QFontMetrics metrics(m_bests->pointLabelsFont());
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("200")) + 4;
    const double labelHeight = metrics.height();
    const QList<QPointF> points = m_bests->points();
    bool apart = true;
    // The points are in the order of the quizzes: once one is a label's width
    // away across, every later one is too.
    for (qsizetype i = 0; i < points.size() && apart; ++i) {
        for (qsizetype j = i + 1; j < points.size(); ++j) {
            const double across = (points[j].x() - points[i].x()) * plot.width() / quizSpan;
            if (across >= labelWidth)
                break;
            if (std::abs(points[j].y() - points[i].y()) * plot.height() / scoreSpan < labelHeight) {
                apart = false;
                break;
            }
        }
    }
    m_bests->setPointLabelsVisible(apart);
}
