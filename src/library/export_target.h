#pragma once

#include <QString>

// Rules of the export dialog's folder chooser.

// The folder the chooser opens on: the folder used last while it still
// exists, else its nearest existing parent; the documents folder when none was
// used yet or nothing of it is left.
QString ExportStartFolder(const QString &lastUsed, const QString &documentsFolder);

enum class TSubfolderResult {
    NoName,  // the name was empty: nothing to do
    Created, // or it existed already
    Failed   // `error` says why
};

// Creates the sub-folder `name` (blanks around it removed) of `folder`, one
// level only, and gives its path in `created`. A folder of that name that
// exists already (letter case ignored) counts as created. A name that is not
// a single folder name ("a/b", "..") is refused.
TSubfolderResult CreateExportSubfolder(const QString &folder, const QString &name, QString *created,
                                       QString *error);
