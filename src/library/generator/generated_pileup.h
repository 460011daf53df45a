#pragma once

#include "on_site_run.h"
#include "pileup_plan.h"
#include "pileup_settings.h"

#include "library/pileup_name.h"

#include <QList>

#include <vector>

// A whole generated pileup in memory: what is heard, the audio, and the
// on-site competition held with it.
struct TGeneratedPileup
{
    TPileupSettings settings;
    TPileupPlan plan;
    std::vector<qint16> samples;
    QList<TOnSiteRun> runs;
};

// Plans, renders and simulates a pileup. The same settings (seed included)
// give the same pileup. False and the reason when the settings are unusable
// or the calls asked for do not fit.
bool GeneratePileup(const TPileupSettings &settings, TGeneratedPileup *pileup, QString *error);

// Writes the pileup into the program folder's layout:
//   <programFolder>/<name>/WavesAndChecks/<name>.wav and <name>.txt (the valid calls)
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
