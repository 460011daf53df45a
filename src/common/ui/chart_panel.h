#pragma once

#include "common/chart_data.h"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;

// Draws a chart the logic worked out (TChartData) with Qt Charts, with its
// note underneath, in the light or dark look that suits the window's colours.
class TChartPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TChartPanel(const QString &objectName, QWidget *parent = nullptr);

    void setChart(const TChartData &data);
    const TChartData &data() const { return m_data; }

    QChart *chart() const;
    QChartView *view() const { return m_view; }
    QLabel *note() const { return m_note; }

    // The chart as a PNG picture of its size on screen.
    QByteArray pngBytes() const;
    // Writes the picture whole into `folder` under `fileName`; gives the path,
    // or empty text with the reason.
    QString savePng(const QString &folder, const QString &fileName, QString *error = nullptr) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void draw();

    TChartData m_data;
    QChartView *m_view;
    QLabel *m_note;
    bool m_drawnDark = false;
};
