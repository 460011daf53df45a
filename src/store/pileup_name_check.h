#pragma once

#include "common/name_list.h"

#include <QString>

class TPileupStore;

namespace PileupNameTexts {
// What the name field holds until the user types a name.
inline const QString Prompt = QStringLiteral("Type name of pileup here");
inline const QString NoName = QStringLiteral("Please give the pileup a name - try again");
inline const QString Taken = QStringLiteral("A pileup of this name already exists") + QStringLiteral(" - Please try anothter");
inline const QString NotFolderName =
    QStringLiteral("A pileup name becomes a folder name and a score history field: leave out \\ / : * ? \" < > | "
                   "and commas, do not end it with a dot, do not use a device name such as CON, and keep it to 80 "
                   "characters - try again");
} // namespace PileupNameTexts

// The name the user typed, with the blanks around it removed.
QString TrimmedPileupName(const QString &typed);

// Why the name itself (blanks around it already removed) cannot name a
// pileup: no name, or not a name the store can use (`TPileupName`). Empty
// text when it can. The prompt left standing counts as no name at all.
QString PileupNameOwnProblem(const QString &name);

// Why the typed name cannot name a new pileup (the text of the error box), or
// empty text when it can: no name, a name already taken, or the name's own
// problem.
QString PileupNameProblem(const QString &typed, const TNameList &takenNames);

// The names a new pileup may not have, letter case ignored: every pileup
// folder on the data side (the scanned `pileupNames`) and every folder beside
// the program. A pileup installed with the program has no data-side folder
// until it is first run, and defining or importing under its name would mix
// new files into its folders and overwrite its on-site results.
TNameList TakenPileupNames(const TPileupStore &store, const TNameList &pileupNames);
