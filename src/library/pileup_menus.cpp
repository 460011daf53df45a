#include "pileup_menus.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "common/name_list.h"
#include "library/pileup_store.h"
#include "scoring/score_history.h"

namespace {

void appendActiveEntry(TMenuModel &menu, const QString &activePileup, bool enabled)
{
    if (activePileup.isEmpty())
        return;
    menu.items.append({activePileup, enabled, false, -1});
    menu.items.append({QStringLiteral("-"), true, true, -1});
}

// Names that could not be a folder (a row edited by hand, say) never become
// menu entries: their paths would lead outside the store.
bool listable(const QString &name, const QString &activePileup)
{
    return isPortableFileName(name) && !sameName(name, activePileup);
}

} // namespace

TMenuModel BuildListMenu(const TNameList &list)
{
    TMenuModel menu;
    menu.parentEnabled = !list.isEmpty();
    for (int i = 0; i < list.count(); ++i)
        menu.items.append({list.at(i), true, false, i});
    return menu;
}

TMenuModel BuildTimedScoresMenu(const TPileupStore &store, const QString &scoreHistoryFile,
                                const QString &activePileup)
{
    TMenuModel menu;
    appendActiveEntry(menu, activePileup,
                      ActivePileupHasTimedScores(scoreHistoryFile, activePileup) && store.PileupHasLogs(activePileup));
    THistoryList rows;
    LoadScoreHistory(scoreHistoryFile, rows);
    for (const THistory *row : rows) {
        if (listable(row->Event, activePileup) && row->HasTimedScores && store.PileupHasLogs(row->Event))
            menu.items.append({row->Event, true, false, -1});
    }
    return menu;
}

TMenuModel BuildPileupFoldersMenu(const TPileupStore &store, const TNameList &pileupNames,
                                  const QString &activePileup, bool byReports)
{
    const auto qualifies = [&store, byReports](const QString &name) {
        return byReports ? store.PileupHasReports(name) : store.PileupHasLogs(name);
    };
    TMenuModel menu;
    appendActiveEntry(menu, activePileup, !activePileup.isEmpty() && qualifies(activePileup));
    for (const QString &name : pileupNames.lines()) {
        if (listable(name, activePileup) && qualifies(name))
            menu.items.append({name, true, false, -1});
    }
    return menu;
}
