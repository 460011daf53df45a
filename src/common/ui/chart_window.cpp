/*
 * A modal dialog that shows one chart and lets the user save it as a PNG. run sets the caption,
 * the chart and where the picture goes, then blocks in exec. The Save button passes that folder
 * and name to the panel and shows the outcome in the label beside it.
 */
#include "chart_window.h"

#include "common/ui/chart_panel.h"
#include "common/ui/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString SavedFileText(const QString &path, const QString &error)
{
    // An empty path is how savePng reports a failure, so the error text is shown only then.
    return path.isEmpty() ? QStringLiteral("Not saved: ") + error : QStringLiteral("Saved as ") + path;
}

TfmChart::TfmChart(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmChart"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    m_chartPanel = new TChartPanel(QStringLiteral("chPractice"), this);
    lblSaved = new QLabel(this);
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    lblSaved->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bnSavePng = new QPushButton(QStringLiteral("Save as PNG"), this);
    bnSavePng->setObjectName(QStringLiteral("bnSavePng"));
    // With auto-default off, neither button becomes the default one that Enter presses.
    bnSavePng->setAutoDefault(false);
    bnClose = new QPushButton(QStringLiteral("Close"), this);
    bnClose->setObjectName(QStringLiteral("bnClose"));
    bnClose->setAutoDefault(false);
    connect(bnSavePng, &QPushButton::clicked, this, &TfmChart::bnSavePngClick);
    connect(bnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblSaved, 1);
    buttons->addWidget(bnSavePng);
    buttons->addWidget(bnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_chartPanel, 1);
    layout->addLayout(buttons);
    resize(760, 520);
}

void TfmChart::run(const QString &caption, const TChartData &data, const QString &pngFolder, const QString &pngName)
{
    setWindowTitle(caption);
    m_pngFolder = pngFolder;
    m_pngName = pngName;
    // The message of a save from an earlier run is cleared before the new chart is shown.
    lblSaved->clear();
    m_chartPanel->setChart(data);
    centreOnScreen(this);
    exec();
}

void TfmChart::bnSavePngClick()
{
    QString error;
    const QString path = m_chartPanel->savePng(m_pngFolder, m_pngName, &error);
    lblSaved->setText(SavedFileText(path, error));
}
