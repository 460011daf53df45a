#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

// Libraries that cost start-up time for something no player sees at the start
// (the sound device, the charts) live in modules of the program's own: shared
// objects built with it, loaded the first time they are needed. A module lies
// beside the program in the build folder and the portable folder, and in the
// private library folder of an installation.

// Where the module `fileName` lies for a program in `programDir`, in the
// order to try: beside the program, else in the library folder under the
// program's prefix.
QStringList ModuleCandidatePaths(const QString &programDir, const QString &fileName);

// Loads into `library` the first of `candidates` that is a shared object
// exporting `symbol`, and gives that entry; null when none does, with the
// reason in `problem` (a missing module names the file and the folders looked
// in). The library stays loaded until the program ends.
QFunctionPointer LoadModuleEntry(QLibrary &library, const QStringList &candidates, const char *symbol,
                                 QString *problem);
