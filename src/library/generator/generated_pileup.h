#pragma once

#include "store/answer_key.h"
#include "on_site_run.h"
#include "pileup_plan.h"
#include "pileup_settings.h"

#include "store/pileup_name.h"

#include <QList>

#include <memory>
#include <vector>

// A whole generated pileup in memory: what is heard, the audio, the answer
// key, and the on-site competition held with it.
struct TGeneratedPileup
{
    TPileupSettings settings;
    TPileupPlan plan;
    std::vector<qint16> samples;
    TAnswerKey answerKey;
    QList<TOnSiteRun> runs;
};

// The answer key of a plan: a line for every caller sending its call and
// every sending of the running station, in time order (see answer_key.h).
TAnswerKey PlanAnswerKey(const TPileupPlan &plan);

// Generates a pileup in steps, so that a window can show progress between
// them: the plan, the tones, the audio a stretch at a time, the on-site
// players. The same settings (seed included) give the same pileup.
class TPileupGenerator
{
public:
    explicit TPileupGenerator(const TPileupSettings &settings);
    ~TPileupGenerator();

    // Does the next step; true while steps remain (false once done or failed).
    bool step();
    bool done() const { return m_stage == TStage::Done; }
    bool failed() const { return m_stage == TStage::Failed; }
    const QString &error() const { return m_error; }
    // How far it is, 0 to 100, and what it does now.
    int percent() const;
    QString stageText() const;

    // The pileup, once done.
    TGeneratedPileup take();

private:
    enum class TStage { Planning, Tones, Audio, Players, Done, Failed };
    struct TWork;

    TStage m_stage = TStage::Planning;
    QString m_error;
    std::unique_ptr<TWork> m_work;
};

// Plans, renders and simulates a pileup in one go. False and the reason when
// the settings are unusable or the calls asked for do not fit.
bool GeneratePileup(const TPileupSettings &settings, TGeneratedPileup *pileup, QString *error);

// Writes the pileup into the program folder's layout:
//   <programFolder>/<name>/WavesAndChecks/<name>.wav and <name>.txt (the valid calls)
//   <programFolder>/<name>/AnswerKey.csv
//   <programFolder>/<name>/Logs/<CALL>_<yyyy-mm-dd-hhnn>.log
//   <programFolder>/<name>/TimedScores/TS_<CALL>_<yyyy-mm-dd-hhnn>.txt
// and gives the pileup's score-history row, built from those folders as an
// import builds it. A pileup folder that exists is refused, unless `replace`
// is set: then the files directly in its three folders are removed first.
bool WriteGeneratedPileup(const QString &programFolder, const TPileupName &name, const TGeneratedPileup &pileup,
                          bool replace, QString *row, QString *error);

// Puts the row into a score-history file: it replaces the first row of the
// same pileup (letter case ignored) and drops any later ones; otherwise it is
// appended. Other rows stay as they are. The file is written whole.
bool PutScoreHistoryRow(const QString &scoreHistoryFile, const QString &row, QString *error);
