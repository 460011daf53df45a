#pragma once

#include "common/ui/chart_panel.h"

#include <QChart>
#include <QChartView>

// The Qt Charts chart a panel shows, drawn by the chart module; null when it
// shows none. (A test program that calls this links Qt Charts.)
inline QChart *chartOf(const TChartPanel *panel)
{
    const auto *view = panel ? qobject_cast<const QChartView *>(panel->canvas()) : nullptr;
    return view ? view->chart() : nullptr;
}
