#pragma once

#include "common/file_copy.h"

#include <QString>
#include <QStringList>

// Copies every file of the source folder (no sub-folders) into the target
// folder under its own name, replacing files of the same name. Nothing
// happens unless both folders exist. The texts of failed copies are appended
// to `failures`; the other files are still copied.
void ImportFolder(const QString &sourceFolder, const QString &targetFolder, QStringList *failures = nullptr);
