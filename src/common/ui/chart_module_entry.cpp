// The entry of the chart module: Qt Charts behind IChartCanvas.
#include "qt_chart_canvas.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT IChartCanvas *QuorvexCreateChartCanvas(QWidget *parent)
{
    return MakeQtChartCanvas(parent);
}
