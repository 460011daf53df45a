#include "chart_panel.h"

#include "common/file_system.h"
#include "common/text_file.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPixmap>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 MsecsPerDay = 24 * 3600 * 1000;

// A style is dark when its text is lighter than its window: a mid-grey
// window with black text (Windows10 SlateGray) is a light style.
bool isDark(const QWidget *widget)
{
    const QPalette &palette = widget->palette();
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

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
        axis->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x.low) - MsecsPerDay),
                       QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x.high) + MsecsPerDay));
        axis->setFormat(QStringLiteral("yyyy-MM-dd"));
        axis->setTickCount(5);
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

} // namespace

TChartPanel::TChartPanel(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    m_view = new QChartView(new QChart, this);
    m_view->setObjectName(objectName + QStringLiteral("View"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(320, 220);
    m_note = new QLabel(this);
    m_note->setObjectName(objectName + QStringLiteral("Note"));
    m_note->setWordWrap(true);
    m_note->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_note);
}

QChart *TChartPanel::chart() const
{
    return m_view->chart();
}

void TChartPanel::setChart(const TChartData &data)
{
    m_data = data;
    draw();
}

void TChartPanel::draw()
{
    // A new chart each time: one emptied and filled again keeps the shortened
    // titles of its first layout on screen.
    auto *chart = new QChart;
    QChart *old = m_view->chart();
    m_view->setChart(chart);
    delete old;
    // The theme first: it sets the colours of the lines added after it.
    const bool dark = isDark(this);
    m_drawnDark = dark;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    // Square corners, so a saved picture has no window colour in them.
    chart->setBackgroundRoundness(0);
    chart->setTitle(m_data.title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setVisible(!m_data.series.isEmpty());

    QAbstractAxis *x = xAxisFor(m_data);
    QValueAxis *y = yAxisFor(m_data);
    x->setTitleText(m_data.xTitle);
    y->setTitleText(m_data.yTitle);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    int plainIndex = 0;
    for (const TChartSeries &data : std::as_const(m_data.series)) {
        auto *series = new QLineSeries;
        series->setName(data.name);
        series->append(data.points);
        series->setPointsVisible(data.pointsShown);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        QPen pen = series->pen();
        pen.setColor(lineColour(data, plainIndex, dark));
        if (data.look == TSeriesLook::Plain)
            ++plainIndex;
        pen.setWidthF(data.look == TSeriesLook::Bold ? 3.5 : 1.8);
        if (data.look == TSeriesLook::Dashed)
            pen.setStyle(Qt::DashLine);
        series->setPen(pen);
    }
    m_note->setText(m_data.note);
    m_note->setVisible(!m_data.note.isEmpty());
}

void TChartPanel::changeEvent(QEvent *event)
{
    // A style of the other brightness was chosen: the chart follows it.
    if (event->type() == QEvent::PaletteChange && isDark(this) != m_drawnDark)
        draw();
    QWidget::changeEvent(event);
}

QByteArray TChartPanel::pngBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_view->grab().save(&buffer, "PNG");
    return bytes;
}

QString TChartPanel::savePng(const QString &folder, const QString &fileName, QString *error) const
{
    if (!createFolder(folder, error))
        return {};
    const QString path = joinPath(folder, fileName);
    const QByteArray bytes = pngBytes();
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("The chart could not be drawn as a picture");
        return {};
    }
    if (!writeFileAtomically(path, bytes, error))
        return {};
    return path;
}
