/*
 * Checks the define dialog's entries and carries out a definition. The name is trimmed and
 * claimed, the folders are made, and the audio and valid-calls files are copied into
 * WavesAndChecks before the score-history row is appended. A failing step stops those after it and
 * leaves its reason in the outcome's problem.
 */
#include "pileup_definition.h"

#include "common/file_system.h"
#include "library/import_folder.h"
#include "library/pileup_claim.h"
#include "library/pileup_file_panels.h"
#include "store/pileup_name_check.h"
#include "store/pileup_store.h"
#include "scoring/score_history.h"

namespace {

const QString ReportsEmailFile = QStringLiteral("ReportsEmailAddr.csv");

// The marks are given in upper case and looked for anywhere in the upper-cased file name, not in
// its folders, so "Calls.txt" matches ".TXT".
bool hasMark(const QString &path, const QStringList &marks)
{
    const QString upper = fileNameOf(path).toUpper();
    return std::any_of(marks.cbegin(), marks.cend(), [&upper](const QString &mark) { return upper.contains(mark); });
}

// Copies the file into the folder under its own name; gives the target.
QString copyInto(const QString &file, const QString &folder, QString *error)
{
    // A file of the same name already in the folder is kept and its target still returned; only a
    // failed copy gives empty text.
    const QString target = childPath(folder, fileNameOf(file));
    if (CopyFileBytes(file, target, TCopyMode::KeepExisting, error) == TCopyResult::Failed)
        return {};
    return target;
}

} // namespace

bool CreatePileupFolders(const TPileupStore &store, const TPileupName &name, QString *error)
{
    if (!createFolder(store.wavesAndChecksFolder(name), error))
        return false;
    if (!createFolder(store.dataPileupFolder(name), error))
        return false;
    for (const QString &folder : {store.logsFolder(name), store.paperLogsFolder(name), store.timedScoresFolder(name),
                                  store.reportsFolder(name)}) {
        if (!createFolder(folder, error))
            return false;
    }
    const QString emailFile = childPath(store.reportsFolder(name), ReportsEmailFile);
    // An existing email file is left as it is, and only a missing one is created empty.
    return fileExists(emailFile) || createEmptyFile(emailFile, error);
}

QString DefinitionProblem(const TPileupDefinition &definition, const TNameList &takenNames)
{
    // The name checks come first and only the first problem found is given, so a bad name hides
    // bad files.
    const QString nameProblem = PileupNameProblem(definition.name, takenNames);
    if (!nameProblem.isEmpty())
        return nameProblem;
    if (!NamesExistingFile(definition.validCallsFile))
        return DefineTexts::NoValidCalls;
    if (!hasMark(definition.validCallsFile, {QStringLiteral(".TXT")}))
        return DefineTexts::ValidCallsNotText;
    if (!NamesExistingFile(definition.audioFile))
        return DefineTexts::NoAudio;
    if (!hasMark(definition.audioFile, {QStringLiteral(".WAV"), QStringLiteral(".MP3")}))
        return DefineTexts::AudioNotWaveOrMp3;
    return {};
}

TDefineOutcome DefinePileup(const TPileupStore &store, const QString &scoreHistoryFile,
                            const QString &scoreHistoryBackupFile, const TPileupDefinition &definition,
                            const std::optional<TNameList> &takenWhenChecked)
{
    TDefineOutcome outcome;
    const std::optional<TPileupName> name = TPileupName::fromText(TrimmedPileupName(definition.name));
    if (!name) {
        outcome.problem = TProblem::error(PileupNameTexts::NotFolderName);
        return outcome;
    }
    if (const TStatus claimed = ClaimPileupName(store, *name, scoreHistoryFile, takenWhenChecked); !claimed.ok()) {
        // The taken-name text stands alone as the error box's text; a lock or folder failure gets
        // the not-defined text appended.
        outcome.problem = TProblem::error(claimed.problem().text == PileupNameTexts::Taken
                                              ? claimed.problem().text
                                              : claimed.problem().text + u' ' + DefineTexts::NotDefined);
        return outcome;
    }
    QString error;
    if (!CreatePileupFolders(store, *name, &error)) {
        outcome.problem = TProblem::error(error + u' ' + DefineTexts::NotDefined);
        return outcome;
    }
    const QString folder = store.wavesAndChecksFolder(*name);
    // The valid calls are copied only after the audio copy succeeded. Either failure leaves
    // copiedValidCallsFile empty, which is the single test below, and `error` then holds that
    // copy's reason.
    const bool audioCopied = !copyInto(definition.audioFile, folder, &error).isEmpty();
    if (audioCopied)
        outcome.copiedValidCallsFile = copyInto(definition.validCallsFile, folder, &error);
    if (outcome.copiedValidCallsFile.isEmpty()) {
        outcome.problem = TProblem::error(error + u' ' + DefineTexts::NotDefined);
        return outcome;
    }
    // The files are in place from here on, so filesCopied stays true even when the row cannot be
    // appended and registered is false.
    outcome.filesCopied = true;
    outcome.registered = TScoreHistoryFile::Append(
        scoreHistoryFile, scoreHistoryBackupFile,
        TScoreHistoryRow{.event = name->text(), .hasTestData = true, .introSkipText = definition.introSkipText}.line(),
        &error);
    if (!outcome.registered)
        outcome.problem = TProblem::error(error);
    return outcome;
}
