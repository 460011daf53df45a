#pragma once

#include <QString>

// Where the program folder is.
//
// Run from its build folder or from a portable folder, the program keeps its
// files beside the executable, as the Windows program does. Installed under a
// prefix (the executable in "bin/", what ships with it in "share/quorvex/"),
// the executable's folder is no place for a user's pileups, so the program
// folder is a per-user folder, filled from what ships and topped up when a
// newer package ships more.
struct TProgramLayout
{
    QString programFolder;
    // The installed program's shipped files; empty when not installed.
    QString shippedFolder;

    bool installed() const { return !shippedFolder.isEmpty(); }
};

// executableFolder + "/../share/quorvex", normalised.
QString ShippedFilesFolder(const QString &executableFolder);

// The installed program's per-user program folder: "Quorvex/Program" in the
// user's data location (usually ~/.local/share/Quorvex/Program). The same for
// the program and its command line, whatever each one's own name.
QString PerUserProgramFolder();

// The executable's folder is the program folder when it holds a
// "ScoreHistory.csv" (a build or portable folder). Otherwise the program is
// installed when "../share/quorvex" lies beside it, or when its folder is not
// writable (a user could define no pileup there); installed, the program
// folder is `userProgramFolder`. Anything else keeps the executable's folder.
TProgramLayout FindProgramLayout(const QString &executableFolder, const QString &userProgramFolder,
                                 bool executableFolderWritable);

// As above, testing whether the executable's folder is writable.
TProgramLayout FindProgramLayout(const QString &executableFolder, const QString &userProgramFolder);

// Fills the program folder from the shipped folder and tops it up at later
// starts, never replacing what is there:
// - each shipped file (instruction texts, setup notes) that the program folder
//   lacks is copied;
// - each shipped pileup folder whose pileup has no row in the program folder's
//   "ScoreHistory.csv" is copied, unless a folder of that name is there;
// - each shipped score-history row whose pileup has no row there is added.
// A pileup a user removed along with its row counts as new again.
//
// Pileup folders are copied whole into "<programFolder>.incoming" first and
// then renamed into place, so a crash never leaves half a pileup; the rows are
// written last, so a pileup whose row is missing after a crash gets it at the
// next start. A pileup that fails to copy gets no row and is tried again at
// the next start; the others are still done.
bool FillProgramFolder(const QString &shippedFolder, const QString &programFolder, QString *error = nullptr);

// Finds the layout for the executable's folder and, when installed, fills the
// per-user program folder. Gives the program folder; `error` says what could
// not be filled (the program folder is still the one to use).
QString PrepareProgramFolder(const QString &executableFolder, QString *error = nullptr);
