#pragma once

#include <QString>

class IClock;
class IMainView;
class IMessageBoxes;
struct TMainState;

inline const QString PileupNotAvailableText = QStringLiteral("The requested pileup is not available");
inline const QString NoPileupsText = QStringLiteral("There are no pileups available to start");
inline const QString WaitForRunText =
    QStringLiteral("A run is in progress -- start another pileup once the run is over");

// Makes a pileup the active one: its data folders, its audio and valid-calls
// files, its log names, and the window waiting for a player's call sign.
class TPileupLoader
{
public:
    TPileupLoader(TMainState &state, IMainView &view, IMessageBoxes &messages, const IClock &clock);

    // An item of "Start an Existing Pileup": the entry at that position.
    bool StartPileupFromMenu(int index);
    // "Start a Random Existing Pileup": the pileup's name is kept out of sight.
    bool StartRandomPileup();
    // The least practised pileup, chosen by the practice history.
    bool StartNamedPileup(const QString &name);
    // The remembered pileup at the first activation after the restart question.
    bool StartPileupByName(const QString &name);
    // A pileup picked in the score-history or practice-history window.
    bool StartPileupChecked(const QString &name);

    // The common sequence; `rebuildMenus` is false only for the restart start.
    bool LoadPileup(const QString &name, bool rebuildMenus);

private:
    bool refuseDuringRun();

    TMainState &m_state;
    IMainView &m_view;
    IMessageBoxes &m_messages;
    const IClock &m_clock;
};
