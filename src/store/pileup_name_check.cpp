/*
 * Checks a name typed for a new pileup. PileupNameProblem() trims it, then reports a missing name
 * first, then a taken name, then the name's own fault. TakenPileupNames() merges the scanned
 * data-side names with the program folder's sub-folder names into one sorted list without repeats.
 */
#include "pileup_name_check.h"

#include "common/file_system.h"
#include "common/text_tokens.h"
#include "store/pileup_name.h"
#include "store/pileup_store.h"

QString TrimmedPileupName(const QString &typed)
{
    return trimControls(typed);
}

QString PileupNameOwnProblem(const QString &name)
{
    if (name.isEmpty() || name == PileupNameTexts::Prompt)
        return PileupNameTexts::NoName;
    if (!TPileupName::isValid(name))
        return PileupNameTexts::NotFolderName;
    return {};
}

QString PileupNameProblem(const QString &typed, const TNameList &takenNames)
{
    const QString name = TrimmedPileupName(typed);
    const QString problem = PileupNameOwnProblem(name);
    // A missing name wins over "taken". A name that is both invalid and taken is reported as
    // taken.
    if (problem == PileupNameTexts::NoName)
        return problem;
    if (takenNames.contains(name))
        return PileupNameTexts::Taken;
    return problem;
}

TNameList TakenPileupNames(const TPileupStore &store, const TNameList &pileupNames)
{
    TNameList taken = TNameList::sortedUnique();
    taken.addLines(pileupNames.lines());
    QStringList programSide;
    // Only the last part of each sub-folder path, the folder's own name, is compared.
    for (const QString &folder : listSubfolders(store.programFolder()))
        programSide.append(fileNameOf(folder));
    taken.addLines(programSide);
    return taken;
}
