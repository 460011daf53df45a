#include "pileup_loader.h"

#include "app/main_menus.h"
#include "app/main_state.h"
#include "app/main_view.h"
#include "common/clock.h"
#include "common/file_system.h"
#include "common/message_boxes.h"
#include "library/pileup_store.h"

#include <random>

TPileupLoader::TPileupLoader(TMainState &state, IMainView &view, IMessageBoxes &messages, const IClock &clock)
    : m_state(state), m_view(view), m_messages(messages), m_clock(clock)
{
}

bool TPileupLoader::refuseDuringRun()
{
    // A run keeps its files and fields until it ends; loading another pileup
    // under it would hand the sign-in field back in the middle of the run.
    if (!m_state.runInProgress)
        return false;
    m_messages.showInformation(WaitForRunText);
    return true;
}

bool TPileupLoader::StartPileupFromMenu(int index)
{
    if (refuseDuringRun() || index < 0 || index >= m_state.availablePileups.count())
        return false;
    m_state.isRandomPileup = false;
    return LoadPileup(m_state.availablePileups.at(index), true);
}

bool TPileupLoader::StartRandomPileup()
{
    if (refuseDuringRun())
        return false;
    if (m_state.availablePileups.isEmpty()) {
        m_messages.showInformation(NoPileupsText);
        return false;
    }
    m_state.isRandomPileup = true;
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(m_clock.now().toSecsSinceEpoch()));
    const auto index = static_cast<int>(generator() % static_cast<unsigned>(m_state.availablePileups.count()));
    return LoadPileup(m_state.availablePileups.at(index), true);
}

bool TPileupLoader::StartNamedPileup(const QString &name)
{
    if (refuseDuringRun())
        return false;
    m_state.isRandomPileup = false;
    return LoadPileup(name, true);
}

bool TPileupLoader::StartPileupByName(const QString &name)
{
    const int index = m_state.availablePileups.indexOf(name);
    if (index < 0) {
        m_messages.showError(PileupNotAvailableText);
        return false;
    }
    return LoadPileup(m_state.availablePileups.at(index), false);
}

bool TPileupLoader::StartPileupChecked(const QString &name)
{
    if (refuseDuringRun())
        return false;
    m_state.isRandomPileup = false;
    const TPileupStore store(m_state.folders.programFolder, m_state.folders.dataFolder);
    const std::optional<TPileupName> checked = TPileupName::fromText(name);
    if (!checked || !folderExists(store.wavesAndChecksFolder(*checked))) {
        m_messages.showError(QStringLiteral("Critical audio and check files not found for ") + name);
        return false;
    }
    return LoadPileup(name, true);
}

bool TPileupLoader::LoadPileup(const QString &name, bool rebuildMenus)
{
    // A name that cannot be a folder would lead outside the data folder.
    const std::optional<TPileupName> pileup = TPileupName::fromText(name);
    if (!pileup) {
        m_messages.showError(PileupNotAvailableText);
        return false;
    }
    const TPileupStore store(m_state.folders.programFolder, m_state.folders.dataFolder);
    QString error;
    if (!store.CreateDataFolders(*pileup, &error)) {
        m_messages.showError(error);
        return false;
    }
    m_state.logsFolder = store.logsFolder(*pileup);
    m_state.paperLogsFolder = store.paperLogsFolder(*pileup);
    m_state.timedScoresFolder = store.timedScoresFolder(*pileup);
    m_state.reportsFolder = store.reportsFolder(*pileup);

    const QString wavesAndChecks = store.wavesAndChecksFolder(*pileup);
    m_state.audioFile = FindAudioFile(wavesAndChecks);
    // A pileup without valid calls still loads, but it keeps no other
    // pileup's file: its runs are refused until the file is there.
    m_state.validCallsFile = FindValidCallsFile(wavesAndChecks, &m_messages);

    RefreshPaperLogNames(m_state.paperLogsFolder, m_state.paperLogNames);
    RefreshPileupMenu(m_state, m_view, TPileupMenu::PaperLogs);
    RefreshComputerLogNames(m_state.logsFolder, m_state.computerLogNames);

    m_view.setPlayerCallEnabled(true);
    m_view.setPlayerCallText(QString());
    m_view.focusPlayerCall();
    m_state.activePileup = name;
    m_view.showPrompt(Prompts::SignIn);
    m_view.setStatusText(0, m_state.isRandomPileup ? QStringLiteral("Pileup: Random") : QStringLiteral("Pileup: ") + name);
    m_view.setStatusText(1, QStringLiteral("Logging to "));
    m_view.setStatusHintShown(false);
    m_view.setMenuItemEnabled(TMainMenuItem::ShowScoresTable, m_state.HasLogs());
    if (rebuildMenus)
        RebuildPileupMenus(m_state, m_view);
    return true;
}
