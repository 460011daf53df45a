#pragma once

#include <QList>
#include <QString>

// The final totals of one on-site run, as its timed-score file ends.
struct TOnSiteTotals
{
    QString timedScoreFileName; // "TS_CALL_yyyy-mm-dd-hhnn.txt"
    QString player;
    int calls = 0;
    int chars = 0;
};

// A pileup's score-history row, "Name,Winner,Top,Average,Top-Average,
// TestData,TimedScores,IntroSeconds", as an import builds it from the on-site
// results: the winner has the most calls, then the most characters (of runs
// equal on both, the one whose file lists first); the top score is the
// winner's calls; the average is the mean of all runs' calls rounded up.
// Without runs the winner is "N/A" and the scores are 0.
QString OnSiteSummaryRow(const QString &pileup, QList<TOnSiteTotals> runs, bool hasTestData,
                         bool hasTimedScores, const QString &introText);
