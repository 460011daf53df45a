#include "common/ui/chart_panel.h"
#include "support/chart_of.h"

#include <QDateTime>
#include <QDateTimeAxis>

#include <gtest/gtest.h>

namespace {

struct TDateSpanCase
{
    const char *name;
    QList<int> attemptDays; // days after 2019-03-05 12:00 UTC
};

class ChartDateAxis : public ::testing::TestWithParam<TDateSpanCase>
{
};

// A practice trend's dates are read off its axis: each label a date of its
// own, however few days the attempts span.
TEST_P(ChartDateAxis, NamesEachDateOnce)
{
    const QDateTime first(QDate(2019, 3, 5), QTime(12, 0), Qt::UTC);
    TChartSeries attempts{QStringLiteral("K1ABC"), {}, TSeriesLook::Plain};
    for (int day : GetParam().attemptDays)
        attempts.points.append(QPointF(double(first.addDays(day).toMSecsSinceEpoch()), 10 + day));
    TChartData data;
    data.xAxis = TChartAxis::Time;
    data.series.append(attempts);
    TChartPanel panel(QStringLiteral("chart"));
    panel.setChart(data);

    const QChart *chart = chartOf(&panel);
    ASSERT_NE(chart, nullptr);
    const QList<QAbstractAxis *> axes = chart->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    const auto *axis = qobject_cast<const QDateTimeAxis *>(axes.first());
    ASSERT_NE(axis, nullptr);
    ASSERT_GE(axis->tickCount(), 2);
    EXPECT_LE(axis->tickCount(), 5);
    // The labels as the axis spaces them: evenly from its first to its last.
    QStringList labels;
    const qint64 from = axis->min().toMSecsSinceEpoch();
    const qint64 step = (axis->max().toMSecsSinceEpoch() - from) / (axis->tickCount() - 1);
    for (int tick = 0; tick < axis->tickCount(); ++tick)
        labels << QDateTime::fromMSecsSinceEpoch(from + tick * step).toString(axis->format());
    QStringList distinct = labels;
    distinct.removeDuplicates();
    EXPECT_EQ(distinct, labels);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, ChartDateAxis,
    ::testing::Values(TDateSpanCase{"OneAttempt", {0}}, TDateSpanCase{"TwoOnOneDay", {0, 0}},
                      TDateSpanCase{"TwoDaysApart", {0, 2}}, TDateSpanCase{"AMonth", {0, 3, 17, 30}}),
    [](const ::testing::TestParamInfo<TDateSpanCase> &info) { return std::string(info.param.name); });

} // namespace
