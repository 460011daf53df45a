#pragma once

#include "common/chart_data.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TChartPanel;

// A chart in a window of its own, with a button that saves it as a PNG
// picture into a folder given by the window that opens it.
class TfmChart : public QDialog
{
    Q_OBJECT

public:
    explicit TfmChart(QWidget *parent = nullptr);

    // Shows the chart modally under the caption; "Save as PNG" writes
    // `pngFolder`/`pngName`.
    void run(const QString &caption, const TChartData &data, const QString &pngFolder, const QString &pngName);

public Q_SLOTS:
    void bnSavePngClick();

private:
    TChartPanel *m_chartPanel;
    QPushButton *bnSavePng;
    QPushButton *bnClose;
    QLabel *lblSaved;

    QString m_pngFolder;
    QString m_pngName;
};

// "Saved as <path>", or why the file could not be written.
QString SavedFileText(const QString &path, const QString &error);
