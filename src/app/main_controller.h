#pragma once

#include "app/app_folders.h"
#include "app/user_settings.h"
#include "common/name_list.h"
#include "library/pileup_definition.h"
#include "library/pileup_generation.h"
#include "library/pileup_import.h"
#include "library/pileup_menus.h"
#include "run/active_pileup.h"
#include "run/instructions.h"
#include "run/pileup_loader.h"
#include "run/run_controller.h"
#include "scoring/scoreboard.h"
#include "store/pileup_store.h"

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
//
// It owns the folders, the user's settings, the active pileup that the loader
// hands it, and the pileup lists; the run belongs to the run controller, which
// gets the active pileup and the options read only.
class TMainController
{
public:
    TMainController(IMainView &view, IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio);

    const TAppFolders &folders() const { return m_folders; }
    const TUserSettings &settings() const { return m_settings; }
    const TActivePileup &activePileup() const { return m_activePileup; }
    const TNameList &pileupNames() const { return m_pileupNames; }
    const TNameList &availablePileups() const { return m_availablePileups; }
    // The run whose row the scoreboard colours: the last run that ended.
    const QString &highlightName() const { return m_highlightName; }
    // The pileup the settings remember, offered again at the first
    // activation, once the window is on the screen; empty once offered.
    const QString &storedPileup() const { return m_storedPileup; }
    TRunController &run() { return m_run; }
    const TRunController &run() const { return m_run; }

    // The main window's construction, given the two folders. The temporaries
    // that killed saves left in the pileups' folders are left for
    // RemovePileupTemporaries, once the window shows.
    void StartUp(const QString &programFolder, const QString &dataFolder);
    void RemovePileupTemporaries();
    // The main window became active: starts the remembered pileup once.
    void Activate();
    // The main window closes: a run still going keeps its log, the audio is
    // closed and the settings are written.
    bool Close();
    // Writes the settings file, closing nothing: a folder or an option to
    // remember at once.
    bool SaveSettings();

    // The start commands, each a pick of TPileupPick; false when no pileup
    // was loaded.
    bool StartPileupFromMenu(int index);
    // Where an entry of "Start an Existing Pileup" or "Enter/Revise Paper
    // Logs" stands in its list now. A menu left open while the list changed
    // shows positions that are old; -1 when the entry's name is gone.
    int IndexOfListMenuItem(TPileupMenu menu, const TMenuItem &item) const;
    bool StartRandomPileup();
    bool StartInfrequentlyUsedPileup();
    bool StartPileupByName(const QString &name);
    bool StartPileupChecked(const QString &name);
    // What every start command comes to: the loader makes the pileup active,
    // a problem is shown, and the submenus follow.
    bool StartPileup(TPileupPick pick, const QString &name);

    // Enter in the player's call-sign field.
    void SignIn();
    // The run timer's tick; the end of a run comes back for FinishRun.
    std::optional<TRunEnd> Tick();
    // After the tick that ended a run has returned: the questions about
    // files that could not be written, the board, then the submenus and the
    // log names follow the new logs.
    void FinishRun(const TRunEnd &end);
    // The "Paper"/"Computer" label of the instructions; gives its new caption.
    QString SwitchInstructions();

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
    // `takenWhenChecked`: the names the dialog checked the name against.
    void DefineNewPileup(const TPileupDefinition &definition, const TNameList &takenWhenChecked);
    void ImportNewPileup(const TPileupImport &import, const TNameList &takenWhenChecked);
    // "Generate a Practice Pileup": the pileup is in the store and its row in
    // the score history. The menus offer it, and the user is asked whether
    // to start it now.
    void PileupGenerated(const TGenerationOutcome &outcome);

    // The report viewer closed: its folder is remembered in the settings.
    void RememberReportsFolder(const QString &folder);
    // Runs were removed: the active pileup's log lists and the menus follow.
    void LogsCleared();

    // Other stations sharing the folders finish and clear runs and add
    // pileups: the lists and menus are read again from the folders (during a
    // run, once it has ended). The window calls this when the folders of
    // SharedFolders() change, and for its "Refresh" command.
    void Refresh();
    QStringList SharedFolders() const;
    // The practice history read the available pileups again: so does the
    // start menu.
    void RereadAvailablePileups();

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
    void RefreshPileupMenu(TPileupMenu menu);
    void RebuildPileupMenus();
    TRunOptions runOptions() const;
    void takeRunOptions(const TRunOptions &options);
    // Asks whether to try each file again until it is written or given up.
    void offerUnsavedFiles(QList<TUnsavedRunFile> unsaved);
    void pileupAdded();

    IMainView &m_view;
    IMessageBoxes &m_messages;
    const IClock &m_clock;
    TAppFolders m_folders;
    TUserSettings m_settings;
    // The shared settings file as this station last saw it.
    TSharedSettingsSeen m_sharedSettingsSeen;
    // A refresh came during a run.
    bool m_refreshAfterRun = false;
    bool m_signingIn = false; // from the player's Enter until the run has started or was given up
    TActivePileup m_activePileup;
    TNameList m_pileupNames = TNameList::sortedUnique();
    TNameList m_pileupFolders = TNameList::sortedUnique();
    TNameList m_availablePileups = TNameList::sortedUnique();
    QString m_highlightName;
    QString m_storedPileup;
    TInstructions m_instructions;
    TPileupLoader m_loader;
    TRunController m_run;
};
