/*
 * Builds the menu models for the pileup submenus without touching any widget. BuildListMenu lists
 * every name, tagged with its position, and decides whether the parent item is enabled. The other
 * two builders put the active pileup first, with a separator, then add the other names that pass
 * the store's checks for logs, reports or timed scores. A name that TPileupName::fromText rejects
 * never becomes an entry, except the active one, which is listed whenever it is non-empty but is
 * then disabled.
 */
#include "pileup_menus.h"

#include "common/file_system.h"
#include "common/name_list.h"
#include "store/pileup_store.h"
#include "scoring/score_history.h"

namespace {

// An empty active name adds neither an entry nor a separator. The tag stays -1 because only the
// list menus look entries up by position.
void appendActiveEntry(TMenuModel &menu, const QString &activePileup, bool enabled)
{
    if (activePileup.isEmpty())
        return;
    menu.items.append({activePileup, enabled, false, -1});
    menu.items.append({QStringLiteral("-"), true, true, -1});
}

// Names that could not be a folder (a row edited by hand, say) never become
// menu entries: their paths would lead outside the store.
std::optional<TPileupName> listable(const QString &name, const QString &activePileup)
{
    // Skipping the active name keeps it from appearing twice, once at the top and once in the
    // list.
    if (sameName(name, activePileup))
        return std::nullopt;
    return TPileupName::fromText(name);
}

} // namespace

TMenuModel BuildListMenu(const TNameList &list)
{
    TMenuModel menu;
    // Only this builder sets parentEnabled. The other two leave it unset.
    menu.parentEnabled = !list.isEmpty();
    for (int i = 0; i < list.count(); ++i)
        menu.items.append({list.at(i), true, false, i});
    return menu;
}

TMenuModel BuildTimedScoresMenu(const TPileupStore &store, const QString &scoreHistoryFile,
                                const QString &activePileup)
{
    TMenuModel menu;
    const std::optional<TPileupName> active = TPileupName::fromText(activePileup);
    // The active entry is shown even when it fails these tests. It is enabled only when it is a
    // valid name, the score history gives it timed scores and the store has its logs.
    appendActiveEntry(menu, activePileup,
                      active && ActivePileupHasTimedScores(scoreHistoryFile, activePileup)
                          && store.PileupHasLogs(*active));
    THistoryList rows;
    TScoreHistoryFile::Load(scoreHistoryFile, rows);
    // Rows are taken in file order and are not deduplicated. A name with two qualifying rows
    // appears twice.
    for (const THistory *row : rows) {
        const std::optional<TPileupName> name = listable(row->Event, activePileup);
        if (name && row->HasTimedScores && store.PileupHasLogs(*name))
            menu.items.append({row->Event, true, false, -1});
    }
    return menu;
}

TMenuModel BuildPileupFoldersMenu(const TPileupStore &store, const TNameList &pileupNames,
                                  const QString &activePileup, bool byReports)
{
    // byReports chooses the test: reports for View Reports, logs for the other menus. An
    // unparsable name never qualifies.
    const auto qualifies = [&store, byReports](const std::optional<TPileupName> &name) {
        return name && (byReports ? store.PileupHasReports(*name) : store.PileupHasLogs(*name));
    };
    TMenuModel menu;
    appendActiveEntry(menu, activePileup, qualifies(TPileupName::fromText(activePileup)));
    for (const QString &name : pileupNames.lines()) {
        if (qualifies(listable(name, activePileup)))
            menu.items.append({name, true, false, -1});
    }
    return menu;
}
