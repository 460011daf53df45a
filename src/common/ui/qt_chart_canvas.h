#pragma once

#include "chart_canvas.h"

// The chart module's canvas: the chart drawn with Qt Charts, in a QChartView.
IChartCanvas *MakeQtChartCanvas(QWidget *parent);
