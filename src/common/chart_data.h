#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// What a chart shows, worked out by the logic; a chart window only draws it.

// How a line is drawn among the others.
enum class TSeriesLook {
    Plain,
    Bold,   // the line the chart is about
    Dashed, // a line worked out from the others (an average)
};

// One line of a chart: its name in the legend and its points in x order.
struct TChartSeries
{
    QString name;
    QList<QPointF> points;
    TSeriesLook look = TSeriesLook::Plain;
    // Each point drawn as a dot as well (points that are events, not samples).
    bool pointsShown = false;
};

// The kind of the x axis.
enum class TChartAxis {
    Number, // plain numbers (seconds of a pileup)
    Time,   // moments, as milliseconds since 1970-01-01 UTC
};

struct TChartData
{
    QString title;
    QString xTitle;
    QString yTitle;
    TChartAxis xAxis = TChartAxis::Number;
    // A fixed span of a number axis and its tick count; with xTicks 0 the
    // span follows the points.
    double xMin = 0;
    double xMax = 0;
    int xTicks = 0;
    QList<TChartSeries> series;
    // Said under the chart: what it leaves out and why. Empty when nothing is.
    QString note;
};
