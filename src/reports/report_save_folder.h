#pragma once

#include "common/result.h"

#include <QString>

// Where the report viewer saves copies of reports. It starts with the
// saved-reports folder of the settings and follows the user to the folder of
// each copy saved, which goes back into the settings when the viewer closes.
class TReportSaveFolder
{
public:
    TReportSaveFolder() = default;
    TReportSaveFolder(const QString &savedReportsFolder, const QString &defaultReportsFolder);

    // The folder of the last copy saved, or the saved-reports folder given.
    const QString &saveFolder() const { return m_saveFolder; }

    // Where the save dialog opens: the save folder while it exists; else the
    // saved-reports folder the viewer was opened with, when it existed then;
    // else the default reports folder.
    QString startFolder() const;

    // Remembers the copy's folder, then writes the report's lines to the copy.
    // A copy that cannot be written fails with the reason; the folder stays
    // remembered, as the user chose it.
    TStatus SaveCopy(const QString &reportFile, const QString &copyFile);

private:
    QString m_saveFolder;
    QString m_saveFolderDefault;
};
