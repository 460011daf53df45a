#include "qt_chart_canvas.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 MsecsPerDay = 24 * 3600 * 1000;

struct TRange
{
    double low = 0;
    double high = 0;
};

TRange rangeOf(const TChartData &data, bool xRange)
{
    bool any = false;
    TRange range;
    for (const TChartSeries &series : data.series) {
        for (const QPointF &point : series.points) {
            const double value = xRange ? point.x() : point.y();
            range.low = any ? std::min(range.low, value) : value;
            range.high = any ? std::max(range.high, value) : value;
            any = true;
        }
    }
    return range;
}

QAbstractAxis *xAxisFor(const TChartData &data)
{
    const TRange x = rangeOf(data, true);
    if (data.xAxis == TChartAxis::Time) {
        auto *axis = new QDateTimeAxis;
        // A day either side, so that a single attempt still has room.
        const qint64 from = static_cast<qint64>(x.low) - MsecsPerDay;
        const qint64 to = static_cast<qint64>(x.high) + MsecsPerDay;
        axis->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
        axis->setFormat(QStringLiteral("yyyy-MM-dd"));
        // Five dates at most, and ticks at least a day apart: closer ticks
        // print the same date twice.
        axis->setTickCount(static_cast<int>(std::clamp<qint64>((to - from) / MsecsPerDay + 1, 2, 5)));
        return axis;
    }
    auto *axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%d"));
    if (data.xTicks > 0) {
        axis->setRange(data.xMin, data.xMax);
        axis->setTickCount(data.xTicks);
        return axis;
    }
    axis->setRange(std::min(0.0, x.low), std::max(x.high, 1.0));
    axis->applyNiceNumbers();
    return axis;
}

// Line colours told apart by people with the common colour-vision
// deficiencies (the Okabe-Ito set), with the bold line in the text colour of
// the theme and worked-out lines in grey.
QColor lineColour(const TChartSeries &series, int plainIndex, bool dark)
{
    if (series.look == TSeriesLook::Bold)
        return dark ? QColor(0xF5, 0xF5, 0xF5) : QColor(0x10, 0x10, 0x10);
    if (series.look == TSeriesLook::Dashed)
        return dark ? QColor(0xBB, 0xBB, 0xBB) : QColor(0x80, 0x80, 0x80);
    static const QRgb light[] = {0xE69F00, 0x56B4E9, 0x009E73, 0x0072B2, 0xD55E00, 0xCC79A7};
    static const QRgb darkSet[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442, 0xD55E00, 0xCC79A7};
    const QRgb *set = dark ? darkSet : light;
    return QColor(set[plainIndex % 6]);
}

QValueAxis *yAxisFor(const TChartData &data)
{
    const TRange y = rangeOf(data, false);
    auto *axis = new QValueAxis;
    axis->setRange(0, std::max(1.0, std::ceil(y.high * 1.05)));
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->applyNiceNumbers();
    return axis;
}

class TQtChartCanvas final : public QChartView, public IChartCanvas
{
public:
    explicit TQtChartCanvas(QWidget *parent) : QChartView(new QChart, parent)
    {
        setRenderHint(QPainter::Antialiasing);
    }

    QWidget *widget() override { return this; }
    void draw(const TChartData &data, bool dark) override;
};

void TQtChartCanvas::draw(const TChartData &data, bool dark)
{
    // A new chart each time: one emptied and filled again keeps the shortened
    // titles of its first layout on screen.
    auto *chart = new QChart;
    QChart *old = this->chart();
    setChart(chart);
    delete old;
    // The theme first: it sets the colours of the lines added after it.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    // Square corners, so a saved picture has no window colour in them.
    chart->setBackgroundRoundness(0);
    chart->setTitle(data.title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setVisible(!data.series.isEmpty());

    QAbstractAxis *x = xAxisFor(data);
    QValueAxis *y = yAxisFor(data);
    x->setTitleText(data.xTitle);
    y->setTitleText(data.yTitle);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    int plainIndex = 0;
    for (const TChartSeries &line : data.series) {
        auto *series = new QLineSeries;
        series->setName(line.name);
        series->append(line.points);
        series->setPointsVisible(line.pointsShown);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        QPen pen = series->pen();
        pen.setColor(lineColour(line, plainIndex, dark));
        if (line.look == TSeriesLook::Plain)
            ++plainIndex;
        pen.setWidthF(line.look == TSeriesLook::Bold ? 3.5 : 1.8);
        if (line.look == TSeriesLook::Dashed)
            pen.setStyle(Qt::DashLine);
        series->setPen(pen);
    }
}

} // namespace

IChartCanvas *MakeQtChartCanvas(QWidget *parent)
{
    return new TQtChartCanvas(parent);
}
