#pragma once

#include "common/chart_data.h"
#include "store/pileup_name.h"
#include "review/timed_score.h"

class TPileupStore;
struct TReviewRun;

namespace CallsOverTimeTexts {
inline const QString Title = QStringLiteral("Calls copied over the pileup");
inline const QString Seconds = QStringLiteral("Second of the pileup");
inline const QString Calls = QStringLiteral("Calls copied");
inline const QString Average = QStringLiteral("On-site average");
inline const QString PaperRun =
    QStringLiteral("This run was logged on paper, so it has no timed score: the chart shows the on-site players only.");
inline const QString NoTimedScore =
    QStringLiteral("No timed score of this run was found: the chart shows the on-site players only.");
inline const QString NoOnSite = QStringLiteral("This pileup has no on-site timed scores to compare with.");
} // namespace CallsOverTimeTexts

// Calls copied against the second of the pileup (0 to 359): the chosen run
// first (when it has a timed score), then the on-site top five (the first
// five of the on-site records ordered by calls then characters, as the Morse
// Race shows them) and the on-site average (the Morse Race's average lane).
// The note says which of them is missing and why.
TChartData CallsOverTimeChart(const TTimedScore *run, bool isComputerLog, const TTimedScoreList &onSiteByCalls);

// Reads the timed scores the chart needs: the run's own from this machine's
// TimedScores, the on-site ones from the program side. False with the reason
// when a file cannot be read.
bool LoadCallsOverTime(const TPileupStore &store, const TPileupName &pileup, const TReviewRun &run, TChartData *chart,
                       QString *error = nullptr);
