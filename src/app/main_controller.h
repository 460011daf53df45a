#pragma once

#include "app/main_state.h"
#include "library/pileup_definition.h"
#include "library/pileup_generation.h"
#include "library/pileup_import.h"
#include "library/pileup_store.h"
#include "scoring/scoreboard.h"
#include "run/pileup_loader.h"
#include "run/run_controller.h"

#include <optional>

class IAudioPlayer;
class IClock;
class IMainView;
class IMessageBoxes;

// "The pileup "X" is ready. Start it now?"
QString StartGeneratedPileupQuestion(const QString &pileup);

inline const QString PaperLogStillRunningText =
    QStringLiteral("This paper log is still being recorded -- enter it once the run is over");

// The logic behind the main window: start-up, shut-down, the pileup start
// commands, the run, paper logs and the user options. The window forwards
// its events here and shows what it is told through IMainView.
class TMainController
{
public:
    TMainController(IMainView &view, IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio);

    TMainState &state() { return m_state; }
    const TMainState &state() const { return m_state; }
    TPileupLoader &loader() { return m_loader; }
    TRunController &run() { return m_run; }

    // The main window's construction, given the two folders.
    void StartUp(const QString &programFolder, const QString &dataFolder);
    // The main window became active: starts the remembered pileup once.
    void Activate();
    // The main window closes: a run still going keeps its log, the audio is
    // closed and the settings are written. Without `shutDown` only the
    // settings are written.
    bool Close(bool shutDown = true);

    // "Start an Infrequently Used Pileup": the least practised pileup.
    bool StartInfrequentlyUsedPileup();

    // The scoreboard of the active pileup (its logs against its valid calls,
    // its paper logs marked) or of a named one; false when the logs cannot be
    // scored, the reason shown.
    bool BuildActiveScoreboard(TScoreboard *board);
    bool BuildPileupBoard(const TPileupName &pileup, TScoreboard *board);
    // "Write to CSV": writes the rows and remembers the folder in the settings.
    bool SaveScoreboardCsv(const QString &file, const QList<TScoreboardRow> &rows);
    // "Define a New Pileup" and "Import a Pileup": the admin question, the
    // names a new pileup may not take, and the pileup written into the store.
    bool ConfirmRunningAsAdmin();
    TNameList TakenNames() const;
    void DefineNewPileup(const TPileupDefinition &definition);
    void ImportNewPileup(const TPileupImport &import);
    // "Generate a Practice Pileup": the pileup is in the store and its row in
    // the score history. The menus offer it, and the user is asked whether
    // to start it now.
    void PileupGenerated(const TGenerationOutcome &outcome);

    // The report viewer closed: its folder is remembered in the settings.
    void RememberReportsFolder(const QString &folder);
    // Runs were removed: the active pileup's log lists and the menus follow.
    void LogsCleared();

    // Where the save dialog for a scoreboard starts.
    QString ScoresFolderToOffer() const;
    // Where reviews and charts are saved: the saved-reports folder of the
    // settings while it exists, else the default one.
    QString ReportsFolderToOffer() const;

    // "Review a Run" reviews the runs of the active pileup. Nothing, with the
    // reason shown, while a run is in progress (the review plays on the run's
    // audio player) or before a pileup was started.
    std::optional<TPileupName> PileupToReview();

    TPileupStore store() const;

    // "Reset User Options".
    void ResetUserOptions();
    // An item of "Enter/Revise Paper Logs".
    void OpenPaperLog(int index);
    // A style chosen from the "Display" menu.
    void ChooseStyle(const QString &style);

private:
    void pileupAdded();

    TMainState m_state;
    IMainView &m_view;
    IMessageBoxes &m_messages;
    const IClock &m_clock;
    TPileupLoader m_loader;
    TRunController m_run;
};
