#pragma once

#include "common/result.h"
#include "common/chart_data.h"
#include "store/pileup_name.h"
#include "scoring/player_score.h"

#include <QString>
#include <QStringList>

class TPileupStore;

namespace PracticeTrendTexts {
inline const QString TitlePrefix = QStringLiteral("Practice of ");
inline const QString WindowCaptionPrefix = QStringLiteral("Practice Trend of ");
inline const QString ChartButton = QStringLiteral("Chart");
inline const QString ChartHint = QStringLiteral("A chart of the score of each attempt of the selected pileup");
inline const QString Dates = QStringLiteral("Date of the attempt");
inline const QString Score = QStringLiteral("Calls copied");
inline const QString ZerosLeftOut = QStringLiteral("Scores of zero are aborted attempts and are left out.");
inline const QString NoAttempts = QStringLiteral("This pileup has not been attempted on this machine yet.");
} // namespace PracticeTrendTexts

// The file a practice chart is saved under: "Practice-" + pileup + ".png",
// with every "_" turned into "-" so that no file-type mark with "_" takes it.
QString PracticeTrendFileName(const QString &pileup);

// The score of every attempt of a pileup against the moment it was made, one
// line per player (players A to Z, each line in time order). A score of zero
// is an aborted attempt and is left out, as the practice history leaves it
// out; so is a log whose name carries no run time. The note says so.
TChartData PracticeTrendChart(const QString &pileup, const TLogScores &scores);

// The same from the pileup's logs on this machine. Fails with the reason when
// they cannot be scored.
TStatus LoadPracticeTrend(const TPileupStore &store, const TPileupName &pileup, TChartData *chart);
