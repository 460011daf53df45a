/*
 * Keeps the folder where report copies are saved, following each copy's folder and falling back to
 * the folder fixed at construction when it vanishes.
 */
#include "report_save_folder.h"

#include "common/file_system.h"
#include "reports/report_reader.h"

// The fallback is fixed now: the saved-reports folder if it exists at this moment, else the
// default reports folder.
TReportSaveFolder::TReportSaveFolder(const QString &savedReportsFolder, const QString &defaultReportsFolder)
    : m_saveFolder(savedReportsFolder),
      m_saveFolderDefault(folderExists(savedReportsFolder) ? savedReportsFolder : defaultReportsFolder)
{
}

QString TReportSaveFolder::startFolder() const
{
    return folderExists(m_saveFolder) ? m_saveFolder : m_saveFolderDefault;
}

TStatus TReportSaveFolder::SaveCopy(const QString &reportFile, const QString &copyFile)
{
    // Remembered before the write, so a failed write still moves the next dialog there.
    m_saveFolder = folderOf(copyFile);
    QString error;
    if (!SaveReportCopy(reportFile, copyFile, &error))
        return TProblem::error(error);
    return TStatus::done();
}
