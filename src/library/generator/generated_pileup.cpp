#include "generated_pileup.h"

#include "call_sign_generator.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "library/pileup_store.h"
#include "on_site_simulator.h"
#include "on_site_summary_row.h"
#include "pileup_renderer.h"

#include <QDir>

namespace {

// Separate streams, so that how much one part draws leaves the others alone.
enum TStream : quint64 { CallSignStream = 1, PlanStream, NoiseStream, PlayerStream };

bool prepareFolder(const QString &folder, bool empty, QString *error)
{
    if (empty) {
        for (const QString &file : listFiles(folder)) {
            if (!removeFile(file)) {
                *error = QStringLiteral("Cannot remove \"%1\"").arg(QDir::toNativeSeparators(file));
                return false;
            }
        }
    }
    return createFolder(folder, error);
}

bool writeRuns(const TPileupStore &store, const TPileupName &name, const TGeneratedPileup &pileup, QString *error)
{
    const QString logs = store.onSiteLogsFolder(name);
    const QString timedScores = store.onSiteTimedScoresFolder(name);
    for (const TOnSiteRun &run : pileup.runs) {
        if (!writeTextFile(joinPath(logs, run.logFileName()), run.logLines(), TextEncoding::Utf8, error)
            || !writeTextFile(joinPath(timedScores, run.timedScoreFileName()), run.timedScoreLines(),
                              TextEncoding::Utf8, error))
            return false;
    }
    return true;
}

} // namespace

bool GeneratePileup(const TPileupSettings &settings, TGeneratedPileup *pileup, QString *error)
{
    const QString problem = settings.problem();
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    TSeededRandom root(settings.seed);
    TCallSignGenerator callSigns(root.fork(CallSignStream));
    const TSeededRandom planRandom = root.fork(PlanStream);
    const TSeededRandom noiseRandom = root.fork(NoiseStream);
    const TSeededRandom playerRandom = root.fork(PlayerStream);

    pileup->settings = settings;
    if (!PlanPileup(settings, callSigns, planRandom, &pileup->plan, error))
        return false;
    pileup->samples = RenderPileup(pileup->plan, noiseRandom);
    pileup->runs = TOnSiteSimulator(pileup->plan, playerRandom).simulate(settings.players, callSigns);
    return true;
}

bool WriteGeneratedPileup(const QString &programFolder, const TPileupName &name, const TGeneratedPileup &pileup,
                          bool replace, QString *row, QString *error)
{
    const TPileupStore store(programFolder, QString());
    if (folderExists(store.programPileupFolder(name)) && !replace) {
        *error = QStringLiteral("The pileup folder \"%1\" exists already")
                     .arg(QDir::toNativeSeparators(store.programPileupFolder(name)));
        return false;
    }
    const QString waves = store.wavesAndChecksFolder(name);
    if (!prepareFolder(waves, replace, error) || !prepareFolder(store.onSiteLogsFolder(name), replace, error)
        || !prepareFolder(store.onSiteTimedScoresFolder(name), replace, error))
        return false;

    if (!writeFileAtomically(joinPath(waves, name.text() + QStringLiteral(".wav")),
                             WavFileBytes(pileup.samples, pileup.plan.sampleRate), error)
        || !writeTextFile(joinPath(waves, name.text() + QStringLiteral(".txt")), pileup.plan.calls, TextEncoding::Utf8, error)
        || !writeRuns(store, name, pileup, error))
        return false;

    // With fewer than seven timed-score files an import scores the on-site
    // logs instead; a simulated log holds exactly the valid calls of its
    // timed scores, so both give the same row.
    QList<TOnSiteTotals> totals;
    for (const TOnSiteRun &run : pileup.runs)
        totals.append({run.timedScoreFileName(), run.player(), run.callsCopied(), run.charsInCalls()});
    *row = OnSiteSummaryRow(name.text(), totals, store.PileupHasTestData(name), store.PileupHasOnSiteTimedScores(name),
                            QString::number(pileup.settings.introSeconds));
    return true;
}

bool PutScoreHistoryRow(const QString &scoreHistoryFile, const QString &row, QString *error)
{
    TTextFile file;
    if (fileExists(scoreHistoryFile) && !readTextFile(scoreHistoryFile, &file, error))
        return false;
    const QString pileup = firstCommaField(row);
    QStringList lines;
    bool placed = false;
    for (const QString &line : file.lines) {
        if (!sameName(firstCommaField(line), pileup))
            lines.append(line);
        else if (!placed)
            lines.append(row);
        placed = placed || sameName(firstCommaField(line), pileup);
    }
    if (!placed)
        lines.append(row);
    return writeTextFile(scoreHistoryFile, lines, file.encoding, error);
}
