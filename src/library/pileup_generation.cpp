/*
 * Checks a generation request and runs the generation as a job that a window drives by calling
 * step until it returns false. The generator's steps come first; one more step then calls finish,
 * which claims the name, writes the files, makes the data-side folders and appends the row. m_done
 * and m_error record how the job ended, and percent and stageText read them.
 */
#include "pileup_generation.h"

#include "common/file_system.h"
#include "library/pileup_claim.h"
#include "library/generator/call_sign_generator.h"
#include "library/generator/generated_pileup.h"
#include "library/pileup_definition.h"
#include "store/pileup_name_check.h"
#include "scoring/score_history.h"

#include <QDir>

QString GenerationProblem(const TPileupRequest &request, const TNameList &takenNames, TPileupSettings *settings)
{
    const QString nameProblem = PileupNameProblem(request.name, takenNames);
    if (!nameProblem.isEmpty())
        return nameProblem;
    TPileupSettings resolved = request.settings;
    // The call list is rebuilt from the file each time, so no calls carry over from the request's
    // settings; with no file named, the list stays empty.
    resolved.callList.clear();
    if (!request.callListFile.trimmed().isEmpty()) {
        QString error;
        if (!ReadCallList(request.callListFile.trimmed(), &resolved.callList, &error))
            return error + QStringLiteral(" - try again");
    }
    const QString problem = resolved.problem();
    if (!problem.isEmpty())
        return QStringLiteral("The settings cannot make a pileup: ") + problem + QStringLiteral(" - try again");
    *settings = resolved;
    return {};
}

TPileupGenerationJob::TPileupGenerationJob(const TPileupStore &store, const QString &scoreHistoryFile,
                                           const QString &scoreHistoryBackupFile, const QString &name,
                                           const TPileupSettings &settings)
    : m_store(store), m_scoreHistoryFile(scoreHistoryFile), m_scoreHistoryBackupFile(scoreHistoryBackupFile),
      m_generator(std::make_unique<TPileupGenerator>(settings))
{
    // The name is stored trimmed; whether it makes a folder name is checked only in finish.
    m_outcome.name = TrimmedPileupName(name);
}

TPileupGenerationJob::~TPileupGenerationJob() = default;

bool TPileupGenerationJob::step()
{
    if (m_done || failed())
        return false;
    if (!m_generator->done()) {
        // A step that returns false without failing means the generator is done; the job still
        // returns true, and the writing comes on the next call.
        if (!m_generator->step() && m_generator->failed()) {
            m_error = m_generator->error() + u' ' + GenerateTexts::NotGenerated;
            return false;
        }
        // Writing is a step of its own, so that it shows.
        return true;
    }
    // The job ends here either way. After a failure m_done stays false and m_error is set.
    m_done = finish();
    return false;
}

bool TPileupGenerationJob::finish()
{
    const std::optional<TPileupName> checked = TPileupName::fromText(m_outcome.name);
    if (!checked) {
        m_error = PileupNameTexts::NotFolderName + u' ' + GenerateTexts::NotGenerated;
        return false;
    }
    const TPileupName &name = *checked;
    const QString folder = m_store.programPileupFolder(name);
    const QString dataFolder = m_store.dataPileupFolder(name);
    // Each folder's newness is noted before writing, so that a failure removes only folders this
    // job created.
    const bool newFolder = !folderExists(folder);
    const bool newDataFolder = !folderExists(dataFolder);
    const TGeneratedPileup pileup = m_generator->take();
    QString error;
    TStatus claimed;
    // An existing program-side folder is refused before any claim. The claim gets an empty list,
    // which cannot contain the name, so the taken names are always read again.
    if (!newFolder) {
        error = QStringLiteral("The pileup folder \"%1\" exists already").arg(QDir::toNativeSeparators(folder));
    } else if (claimed = ClaimPileupName(m_store, name, m_scoreHistoryFile, TNameList()); !claimed.ok()) {
        // Another station took the name since the dialog checked it; its
        // folders are not ours to remove.
        m_error = claimed.problem().text + u' ' + GenerateTexts::NotGenerated;
        return false;
    } else if (WriteGeneratedPileup(m_store.programFolder(), name, pileup, false, &m_outcome.row, &error)
               && CreatePileupFolders(m_store, name, &error)
               && TScoreHistoryFile::Append(m_scoreHistoryFile, m_scoreHistoryBackupFile, m_outcome.row, &error)) {
        m_outcome.validCallsFile = FindValidCallsFile(m_store.wavesAndChecksFolder(name));
        return true;
    }
    // Nothing half-written stays behind.
    if (newFolder && folderExists(folder))
        QDir(folder).removeRecursively();
    if (newDataFolder && folderExists(dataFolder))
        QDir(dataFolder).removeRecursively();
    m_error = error + u' ' + GenerateTexts::NotGenerated;
    return false;
}

int TPileupGenerationJob::percent() const
{
    // Capped at 99 while steps remain, so 100 shows only once the job has finished or failed.
    return m_done || failed() ? 100 : std::min(99, m_generator->percent());
}

QString TPileupGenerationJob::stageText() const
{
    if (failed())
        return m_error;
    if (m_done)
        return QStringLiteral("Generated \"%1\"").arg(m_outcome.name);
    if (m_generator->done())
        return QStringLiteral("Writing the pileup's files");
    return m_generator->stageText();
}
