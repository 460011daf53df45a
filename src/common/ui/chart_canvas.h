#pragma once

#include "common/chart_data.h"

class QWidget;

// What the chart module gives the program: a widget that draws a TChartData.
// The module is a shared object of its own (see TChartModule), built with the
// same compiler and Qt as the program, so C++ types cross between them; it
// uses nothing of the program but what this header and chart_data.h hold.
class IChartCanvas
{
public:
    virtual ~IChartCanvas() = default;

    // The canvas itself, owned by the parent it was made in.
    virtual QWidget *widget() = 0;
    // Draws `data` anew, in the dark look or the light one.
    virtual void draw(const TChartData &data, bool dark) = 0;
};

// The function the module exports, by this name: a new canvas in `parent`.
using CreateChartCanvasFunction = IChartCanvas *(*)(QWidget *parent);
inline constexpr char CreateChartCanvasSymbol[] = "QuorvexCreateChartCanvas";
