/*
 * Turns a pick of a pileup into a loaded TActivePileup. StartPileup checks what each pick needs
 * and refuses while a run goes on. LoadPileup then validates the name, creates the data folders,
 * finds the audio and valid-calls files, gathers the log names and resets the window to wait for a
 * call sign. The view changes only after every failing step has passed. RandomPileup supplies the
 * name for the random pick.
 */
#include "pileup_loader.h"

#include "common/clock.h"
#include "common/file_system.h"
#include "run/run_view.h"
#include "store/pileup_store.h"

#include <random>

TPileupLoader::TPileupLoader(IRunView &view, const IClock &clock) : m_view(view), m_clock(clock)
{
}

QString TPileupLoader::RandomPileup(const TNameList &availablePileups) const
{
    if (availablePileups.isEmpty())
        return {};
    // Seeding from whole seconds means two random picks in the same second over the same list
    // choose the same pileup. The modulo maps the draw into 0..count-1; for example, a draw of 17
    // over 5 pileups gives index 2.
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(m_clock.now().toSecsSinceEpoch()));
    const auto index = static_cast<int>(generator() % static_cast<unsigned>(availablePileups.count()));
    return availablePileups.at(index);
}

TResult<TActivePileup> TPileupLoader::StartPileup(TPileupPick pick, const QString &name, const TPileupShelf &shelf)
{
    // A run keeps its files and fields until it ends; loading another pileup
    // under it would hand the sign-in field back in the middle of the run.
    if (pick != TPileupPick::Remembered && shelf.runInProgress)
        return TProblem::notice(WaitForRunText);
    switch (pick) {
    case TPileupPick::AtRandom:
        // An empty name is what RandomPileup gives when no pileup is available.
        if (name.isEmpty())
            return TProblem::notice(NoPileupsText);
        return LoadPileup(shelf.store, name, true);
    case TPileupPick::Remembered: {
        // The entry found in the available list is loaded, not the text passed in.
        const int index = shelf.availablePileups.indexOf(name);
        if (index < 0)
            return TProblem::error(PileupNotAvailableText);
        return LoadPileup(shelf.store, shelf.availablePileups.at(index), false);
    }
    case TPileupPick::FromHistory: {
        const std::optional<TPileupName> checked = TPileupName::fromText(name);
        if (!checked || !folderExists(shelf.store.wavesAndChecksFolder(*checked)))
            return TProblem::error(QStringLiteral("Critical audio and check files not found for ") + name);
        return LoadPileup(shelf.store, name, false);
    }
    // Menu and least-practised picks load the name as given, with only the name check in
    // LoadPileup.
    case TPileupPick::FromMenu:
    case TPileupPick::LeastPractised:
        break;
    }
    return LoadPileup(shelf.store, name, false);
}

TResult<TActivePileup> TPileupLoader::LoadPileup(const TPileupStore &store, const QString &name, bool isRandomPileup)
{
    // A name that cannot be a folder would lead outside the data folder.
    const std::optional<TPileupName> checked = TPileupName::fromText(name);
    if (!checked)
        return TProblem::error(PileupNotAvailableText);
    QString error;
    if (!store.CreateDataFolders(*checked, &error))
        return TProblem::error(error);
    // The folders come from the checked name, but the pileup keeps the text it was asked to load.
    TActivePileup pileup;
    pileup.isRandomPileup = isRandomPileup;
    pileup.logsFolder = store.logsFolder(*checked);
    pileup.paperLogsFolder = store.paperLogsFolder(*checked);
    pileup.timedScoresFolder = store.timedScoresFolder(*checked);
    pileup.reportsFolder = store.reportsFolder(*checked);

    const QString wavesAndChecks = store.wavesAndChecksFolder(*checked);
    pileup.audioFile = FindAudioFile(wavesAndChecks);
    // A pileup without valid calls still loads, but it keeps no other
    // pileup's file: its runs are refused until the file is there.
    pileup.validCallsFile = FindValidCallsFile(wavesAndChecks);

    RefreshPaperLogNames(pileup.paperLogsFolder, pileup.paperLogNames);
    RefreshComputerLogNames(pileup.logsFolder, pileup.computerLogNames);

    m_view.setPlayerCallEnabled(true);
    m_view.setPlayerCallText(QString());
    m_view.focusPlayerCall();
    pileup.name = name;
    m_view.showPrompt(Prompts::SignIn);
    m_view.setStatusText(0, isRandomPileup ? QStringLiteral("Pileup: Random") : QStringLiteral("Pileup: ") + name);
    m_view.setStatusText(1, QStringLiteral("Logging to "));
    m_view.setStatusHintShown(false);
    // The scores-table menu item is enabled only when the pileup already has a computer or paper
    // log.
    m_view.setMenuItemEnabled(TMainMenuItem::ShowScoresTable, pileup.HasLogs());
    return pileup;
}
