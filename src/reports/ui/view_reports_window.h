#pragma once

#include "store/pileup_store.h"
#include "reports/report_reader.h"
#include "reports/report_save_folder.h"

#include <QDialog>

#include <functional>
#include <optional>

class IMessageBoxes;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;

// The report viewer: one report of a pileup at a time, its header and the
// calls the player copied and missed; "Save Report" copies it to a file of
// the user's choosing.
class TfmViewReports : public QDialog
{
    Q_OBJECT

public:
    explicit TfmViewReports(IMessageBoxes &messages, QWidget *parent = nullptr);

    // Shows the first report of the pileup modally. It does not open for a
    // pileup without a score-history row (its error box) or without reports.
    // Copies are offered in savedReportsFolder, or in defaultReportsFolder
    // when that folder does not exist.
    void run(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
             const QString &savedReportsFolder, const QString &defaultReportsFolder);

    // The folder of the last copy saved, or the saved-reports folder given to
    // run(): what goes back into the settings.
    QString saveFolder() const { return m_saveFolder.saveFolder(); }
    // The report shown.
    const QString &reportFile() const { return m_reportFile; }

    // Asks for the file of a copy, starting in `startFolder` with
    // `suggestedName`; empty when the user cancels. A QFileDialog that asks
    // before overwriting; tests put their own answer here.
    std::function<QString(QWidget *parent, const QString &startFolder, const QString &suggestedName)> chooseSaveFile;

private:
    QGroupBox *gbSelectReport;
    QComboBox *cbSelectReport;
    QTableWidget *sgHeader;
    QGroupBox *gbDetails;
    QTableWidget *lvInLog;
    QTableWidget *lvNotInLog;
    QLabel *lblNumInLog;
    QLabel *lblNumNotInLog;
    QPushButton *bnSaveReport;
    QPushButton *bnClose;
    QStatusBar *sbarReportFile;

    QGroupBox *buildSelectReport();
    QTableWidget *buildHeaderGrid();
    QGroupBox *buildDetails();
    void FormActivate();
    void cbSelectReportChange(int index);
    void bnSaveReportClick();
    void setReportFile(const QString &reportName);
    void showReport();
    void centreOnScreen();

    IMessageBoxes &m_messages;
    std::optional<TPileupStore> m_store;
    TReportViewer m_viewer;
    QString m_reportFile;
    TReportSaveFolder m_saveFolder;
};
