#pragma once

#include "common/chart_data.h"

#include <QWidget>

class IChartCanvas;
class QLabel;
class QVBoxLayout;
class TChartModule;

// Draws a chart the logic worked out (TChartData), with its note underneath,
// in the light or dark look that suits the window's colours. The drawing is
// done by the chart module, loaded with the first chart; when it cannot be
// loaded, the panel says why in place of the chart.
class TChartPanel : public QWidget
{
    Q_OBJECT

public:
    // Draws through the program's chart module (TChartModule::Program()).
    explicit TChartPanel(const QString &objectName, QWidget *parent = nullptr);
    TChartPanel(const QString &objectName, TChartModule &module, QWidget *parent = nullptr);

    void setChart(const TChartData &data);
    const TChartData &data() const { return m_data; }

    // What stands where the chart goes: the module's canvas, or the text
    // saying why there is none. Null until the first chart.
    QWidget *canvas() const { return m_canvasWidget; }
    QLabel *note() const { return m_note; }

    // The chart as a PNG picture of its size on screen; empty when there is
    // no chart.
    QByteArray pngBytes() const;
    // Writes the picture whole into `folder` under `fileName`; gives the path,
    // or empty text with the reason.
    QString savePng(const QString &folder, const QString &fileName, QString *error = nullptr) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void makeCanvas();
    void draw();

    TChartModule &m_module;
    TChartData m_data;
    IChartCanvas *m_canvas = nullptr;
    QWidget *m_canvasWidget = nullptr;
    // Why no chart can be drawn; empty while one can.
    QString m_problem;
    QVBoxLayout *m_layout;
    QLabel *m_note;
    bool m_drawnDark = false;
};
