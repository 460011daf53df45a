/*
 * Checks a typed pileup name and collects the names it may not take. PileupNameProblem reports
 * only the first failing test, in the order shown.
 */
#include "pileup_name_check.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "common/text_tokens.h"
#include "library/pileup_store.h"

QString TrimmedPileupName(const QString &typed)
{
    return trimControls(typed);
}

QString PileupNameProblem(const QString &typed, const TNameList &takenNames)
{
    const QString name = TrimmedPileupName(typed);
    if (name.isEmpty() || name == PileupNameTexts::Prompt)
        return PileupNameTexts::NoName;
    if (takenNames.contains(name))
        return PileupNameTexts::Taken;
    // The score history has no quoting, so a comma would split the name.
    if (!isPortableFileName(name) || name.contains(u','))
        return PileupNameTexts::NotFolderName;
    return {};
}

TNameList TakenPileupNames(const TPileupStore &store, const TNameList &pileupNames)
{
    TNameList taken = TNameList::sortedUnique();
    taken.addLines(pileupNames.lines());
    QStringList programSide;
    // Names come from the listed pileups and from every program-side folder. A folder with no list
    // entry still blocks its name, and the sorted-unique list drops repeats.
    for (const QString &folder : listSubfolders(store.programFolder()))
        programSide.append(fileNameOf(folder));
    taken.addLines(programSide);
    return taken;
}
