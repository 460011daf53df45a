/*
 * Generates a pileup in stages and writes it into the program's folders. TPileupGenerator keeps
 * its state in TWork, whose random streams all come from the one seed; each step() does one stage,
 * or one stretch of audio, so a caller can show percent() and stageText() between calls.
 * WriteGeneratedPileup stores the results and builds a summary row, which PutScoreHistoryRow puts
 * into the score history under a file lock.
 */
#include "generated_pileup.h"

#include "common/file_lock.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"
#include "store/pileup_store.h"
#include "on_site_simulator.h"
#include "on_site_summary_row.h"
#include "pileup_renderer.h"

#include <QDir>

namespace {

// Separate streams, so that how much one part draws leaves the others alone.
enum TStream : quint64 { CallSignStream = 1, PlanStream, NoiseStream, PlayerStream, StationCallStream };

// The audio is rendered in stretches of this many samples, one a step.
constexpr qint64 AudioStepSamples = 20 * PileupSampleRate;

// With empty set, removes each listed file first, stopping at and naming the first that cannot be
// removed; then makes sure the folder exists.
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

// Writes each run's log and timed-score file; the first failed write ends the loop, leaving the
// files already written.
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

// Seconds with two decimals, rounded from the sample: the key's times.
double keySeconds(qint64 samples, int sampleRate)
{
    // Rounds to the nearest hundredth in integers: 12345 samples at 8000 Hz give (1234500 + 4000)
    // / 8000 = 154, so 1.54 s.
    return double((samples * 100 + sampleRate / 2) / sampleRate) / 100.0;
}

} // namespace

// One key line per calling, running or partial sending, in plan order; a caller's call is looked
// up in plan.calls by index.
TAnswerKey PlanAnswerKey(const TPileupPlan &plan)
{
    QList<TAnswerKeyLine> lines;
    for (const TTransmission &sending : plan.transmissions) {
        TAnswerKeyLine line;
        switch (sending.kind) {
        case TSendingKind::Calling:
            line.station = TKeyStation::Caller;
            line.call = plan.calls.at(sending.callIndex);
            break;
        case TSendingKind::Running:
            line.station = TKeyStation::Running;
            line.call = sending.station;
            break;
        case TSendingKind::Partial:
            line.station = TKeyStation::Partial;
            line.call = sending.fragment;
            break;
        // continue skips the shared fields and the append, so replies and nearby sendings get no
        // line.
        case TSendingKind::Reply:
        case TSendingKind::Nearby:
            continue;
        }
        line.second = keySeconds(sending.startSample, plan.sampleRate);
        line.endSecond = keySeconds(sending.endSample, plan.sampleRate);
        line.pitchHz = sending.pitchHz;
        line.wpm = sending.wpm;
        line.levelDb = sending.levelTenthsDb / 10.0;
        lines.append(line);
    }
    return TAnswerKey::fromLines(lines);
}

struct TPileupGenerator::TWork
{
    explicit TWork(const TPileupSettings &settings)
        : root(settings.seed), callerCalls(root.fork(CallSignStream)), planRandom(root.fork(PlanStream)),
          noiseRandom(root.fork(NoiseStream)), playerRandom(root.fork(PlayerStream)),
          stationCalls(root.fork(StationCallStream))
    {
        pileup.settings = settings;
        // With a club's list, callers come from the list in a seeded order instead of being made
        // up.
        if (!settings.callList.isEmpty()) {
            callerCalls.useList(settings.callList);
            // The running station, the nearby one and the players are never
            // one of the club's callers.
            for (const QString &call : settings.callList)
                stationCalls.reserve(call);
        }
    }

    // Must stay the first member: the streams below are forked from it, and members are built in
    // declaration order.
    TSeededRandom root;
    TCallSignGenerator callerCalls;
    TSeededRandom planRandom;
    TSeededRandom noiseRandom;
    TSeededRandom playerRandom;
    TCallSignGenerator stationCalls;
    TGeneratedPileup pileup;
    std::unique_ptr<TPileupRenderer> renderer;
};

TPileupGenerator::TPileupGenerator(const TPileupSettings &settings) : m_work(std::make_unique<TWork>(settings)) {}

TPileupGenerator::~TPileupGenerator() = default;

// Returns true while work remains; Audio returns true for each stretch until the renderer has no
// more. After Done or Failed, which failed() tells apart, calls do nothing.
bool TPileupGenerator::step()
{
    TWork &work = *m_work;
    TGeneratedPileup &pileup = work.pileup;
    switch (m_stage) {
    case TStage::Planning:
        // A planning failure leaves its reason in m_error, which stageText() then shows.
        if (!PlanPileup(pileup.settings, work.callerCalls, work.stationCalls, work.planRandom, &pileup.plan, &m_error)) {
            m_stage = TStage::Failed;
            return false;
        }
        pileup.answerKey = PlanAnswerKey(pileup.plan);
        m_stage = TStage::Tones;
        return true;
    case TStage::Tones:
        work.renderer = std::make_unique<TPileupRenderer>(pileup.plan, work.noiseRandom);
        m_stage = TStage::Audio;
        return true;
    case TStage::Audio:
        // Once renderNext has nothing left, the samples are moved out and the renderer freed,
        // ending the stage on that call.
        if (!work.renderer->renderNext(AudioStepSamples)) {
            pileup.samples = work.renderer->takeSamples();
            work.renderer.reset();
            m_stage = TStage::Players;
        }
        return true;
    case TStage::Players:
        // The players' calls are none of the pileup's.
        for (const QString &call : pileup.plan.calls)
            work.stationCalls.reserve(call);
        // The players' calls come from stationCalls, which by now has every caller reserved.
        pileup.runs = TOnSiteSimulator(pileup.plan, work.playerRandom).simulate(pileup.settings.players, work.stationCalls);
        m_stage = TStage::Done;
        return false;
    case TStage::Done:
    case TStage::Failed:
        return false;
    }
    return false;
}

int TPileupGenerator::percent() const
{
    switch (m_stage) {
    case TStage::Planning:
        return 0;
    case TStage::Tones:
        return 5;
    case TStage::Audio: {
        // Audio runs from 15 to 95 by progress: 30 of 120 rendered gives 15 + 80 * 30 / 120 = 35;
        // the floor of 1 keeps an empty total from dividing by zero.
        const qint64 total = std::max<qint64>(1, m_work->renderer->total());
        return int(15 + 80 * m_work->renderer->rendered() / total);
    }
    case TStage::Players:
        return 95;
    case TStage::Done:
    case TStage::Failed:
        return 100;
    }
    return 0;
}

QString TPileupGenerator::stageText() const
{
    switch (m_stage) {
    case TStage::Planning:
        return QStringLiteral("Planning the pileup");
    case TStage::Tones:
        return QStringLiteral("Keying the stations");
    case TStage::Audio:
        return QStringLiteral("Rendering the audio");
    case TStage::Players:
        return QStringLiteral("Simulating the on-site players");
    case TStage::Done:
        return QStringLiteral("Generated");
    case TStage::Failed:
        return m_error;
    }
    return {};
}

// Moves the pileup out, so it is meant to be taken once, after step() ended without failing.
TGeneratedPileup TPileupGenerator::take()
{
    return std::move(m_work->pileup);
}

bool GeneratePileup(const TPileupSettings &settings, TGeneratedPileup *pileup, QString *error)
{
    TPileupGenerator generator(settings);
    while (generator.step()) {
    }
    if (generator.failed()) {
        *error = generator.error();
        return false;
    }
    *pileup = generator.take();
    return true;
}

bool WriteGeneratedPileup(const QString &programFolder, const TPileupName &name, const TGeneratedPileup &pileup,
                          bool replace, QString *row, QString *error)
{
    const TPileupStore store(programFolder, QString());
    // An existing folder is an error unless replace is set; then the three output folders are
    // emptied before writing.
    if (folderExists(store.programPileupFolder(name)) && !replace) {
        *error = QStringLiteral("The pileup folder \"%1\" exists already")
                     .arg(QDir::toNativeSeparators(store.programPileupFolder(name)));
        return false;
    }
    const QString waves = store.wavesAndChecksFolder(name);
    if (!prepareFolder(waves, replace, error) || !prepareFolder(store.onSiteLogsFolder(name), replace, error)
        || !prepareFolder(store.onSiteTimedScoresFolder(name), replace, error))
        return false;

    // Stops at the first failure: the audio written atomically, the caller calls as text beside
    // it, the answer key, then the runs.
    if (!writeFileAtomically(joinPath(waves, name.text() + QStringLiteral(".wav")),
                             WavFileBytes(pileup.samples, pileup.plan.sampleRate), error)
        || !writeTextFile(joinPath(waves, name.text() + QStringLiteral(".txt")), pileup.plan.calls, TextEncoding::Utf8,
                          error)
        || !WriteAnswerKey(joinPath(store.programPileupFolder(name), TAnswerKey::FileName), pileup.answerKey, error)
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

// Puts row in place of the first line whose first comma field names the same pileup, or appends it
// when none does, keeping the file's encoding.
bool PutScoreHistoryRow(const QString &scoreHistoryFile, const QString &row, QString *error)
{
    // Stations sharing the program folder put their rows in at once.
    const TResult<TFileLock> lock = TFileLock::acquireFor(scoreHistoryFile);
    if (!lock.ok()) {
        if (error)
            *error = lock.problem().text;
        return false;
    }
    TTextFile file;
    // A missing history file counts as empty, so the first row creates it.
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
        // Later lines of a placed pileup are dropped: lines A,1 B,2 A,3 with row A,9 become A,9
        // B,2.
        placed = placed || sameName(firstCommaField(line), pileup);
    }
    if (!placed)
        lines.append(row);
    return writeTextFile(scoreHistoryFile, lines, file.encoding, error);
}
