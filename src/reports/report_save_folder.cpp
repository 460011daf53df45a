#include "report_save_folder.h"

#include "common/file_system.h"
#include "common/message_boxes.h"
#include "reports/report_reader.h"

TReportSaveFolder::TReportSaveFolder(const QString &savedReportsFolder, const QString &defaultReportsFolder)
    : m_saveFolder(savedReportsFolder),
      m_saveFolderDefault(folderExists(savedReportsFolder) ? savedReportsFolder : defaultReportsFolder)
{
}

QString TReportSaveFolder::startFolder() const
{
    return folderExists(m_saveFolder) ? m_saveFolder : m_saveFolderDefault;
}

bool TReportSaveFolder::SaveCopy(const QString &reportFile, const QString &copyFile, IMessageBoxes &messages)
{
    m_saveFolder = folderOf(copyFile);
    QString error;
    if (SaveReportCopy(reportFile, copyFile, &error))
        return true;
    messages.showError(error);
    return false;
}
