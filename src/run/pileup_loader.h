#pragma once

#include "common/name_list.h"
#include "common/result.h"
#include "run/active_pileup.h"

#include <QString>

class IClock;
class IRunView;
class TPileupStore;

inline const QString PileupNotAvailableText = QStringLiteral("The requested pileup is not available");
inline const QString NoPileupsText = QStringLiteral("There are no pileups available to start");
inline const QString WaitForRunText =
    QStringLiteral("A run is in progress -- start another pileup once the run is over");

// How a pileup was picked. The picks differ in what is checked before the
// pileup loads, in whether its name is shown, in whether they wait for a run
// to end, and in whether the pileup submenus are rebuilt afterwards.
enum class TPileupPick {
    // An item of "Start an Existing Pileup".
    FromMenu,
    // "Start a Random Existing Pileup": the name is kept out of sight.
    AtRandom,
    // "Start an Infrequently Used Pileup": the least practised pileup.
    LeastPractised,
    // The remembered pileup, at the first activation after the restart
    // question: it must still be available, and the submenus stay as they are.
    Remembered,
    // A pileup picked in the score-history or practice-history window: its
    // audio-and-check folder must exist.
    FromHistory,
};

// What the picks choose from.
struct TPileupShelf
{
    const TPileupStore &store;
    const TNameList &availablePileups;
    // A run keeps its pileup until it ends: every pick but the restart waits.
    bool runInProgress = false;
};

// Makes a pileup the active one: its data folders, its audio and valid-calls
// files, its log names, and the window waiting for a player's call sign.
class TPileupLoader
{
public:
    TPileupLoader(IRunView &view, const IClock &clock);

    // The one sequence behind every pick. An empty name means the pick found
    // nothing to start.
    TResult<TActivePileup> StartPileup(TPileupPick pick, const QString &name, const TPileupShelf &shelf);

    // A random entry of the available pileups, the generator seeded from the
    // time in seconds; empty when there is none.
    QString RandomPileup(const TNameList &availablePileups) const;

private:
    TResult<TActivePileup> LoadPileup(const TPileupStore &store, const QString &name, bool isRandomPileup);

    IRunView &m_view;
    const IClock &m_clock;
};
