#pragma once

#include <QList>
#include <QString>

#include <optional>

class TNameList;
class TPileupStore;

// The eight submenus that list pileups (or paper logs).
enum class TPileupMenu {
    StartPileup,
    PaperLogs,
    MorseRace,
    ReviewSegments,
    PrepareReports,
    ViewReports,
    ScoresTable,
    ClearLogs,
};

// One entry of a submenu. The caption is the pileup name exactly as listed
// (no accelerator is ever added); `tag` is the entry's position in its list
// for the two menus whose commands look the name up by position.
struct TMenuItem
{
    QString caption;
    bool enabled = true;
    bool isSeparator = false;
    int tag = -1;

    bool operator==(const TMenuItem &) const = default;
};

struct TMenuModel
{
    // Set when the builder decides whether the parent item is enabled.
    std::optional<bool> parentEnabled;
    QList<TMenuItem> items;

    bool operator==(const TMenuModel &) const = default;
};

// "Start an Existing Pileup" and "Enter/Revise Paper Logs": every entry of the
// list, tagged with its position; the parent is enabled when there is one.
TMenuModel BuildListMenu(const TNameList &list);

// "Morse Race" and "Review Segments": the active pileup first (enabled when
// the score history gives it timed scores and it has logs) and a separator,
// then every other score-history row, in file order, with timed scores and logs.
TMenuModel BuildTimedScoresMenu(const TPileupStore &store, const QString &scoreHistoryFile,
                                const QString &activePileup);

// "Prepare Reports", "Show Scores Table", "Clear Selected Pileup Logs" (the
// pileup has logs) and "View Reports" (it has reports): the active pileup
// first and a separator, then every other pileup folder that qualifies.
TMenuModel BuildPileupFoldersMenu(const TPileupStore &store, const TNameList &pileupNames,
                                  const QString &activePileup, bool byReports);
