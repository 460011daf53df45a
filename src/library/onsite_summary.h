#pragma once

#include "common/result.h"
#include "store/pileup_name.h"

#include <QList>
#include <QString>

class TPileupStore;

// The on-site results of a pileup, read from its program-side files: from the
// on-site timed scores when there are enough of them (seven files or more),
// otherwise from the on-site logs scored against the valid calls.
struct TOnSiteResults
{
    QString winner = QStringLiteral("N/A");
    quint32 topScore = 0;
    quint32 averageScore = 0;
    // The on-site logs had to be scored but there was no valid-calls file to
    // score them against, so the results above stand at N/A and zeros.
    bool validCallsMissing = false;
    // An on-site file that was needed could not be read: the reason, with
    // the file's name. The results above are then no results at all, since
    // leaving the file out could name another winner.
    QString error;
    // What the player is told but does not stop the results: the valid-calls
    // file missing, valid-calls files passed over for their names.
    QList<TProblem> warnings;
};

TOnSiteResults ComputeOnSiteResults(const TPileupStore &store, const TPileupName &pileup);

QString OnSiteWinner(const TPileupStore &store, const TPileupName &pileup);
quint32 OnSiteTopScore(const TPileupStore &store, const TPileupName &pileup);
quint32 OnSiteAverageScore(const TPileupStore &store, const TPileupName &pileup);

// The score-history row of an imported pileup:
// name,winner,top,average,top-average,TESTDATA,TIMEDSCORES,introSkipText
QString BuildOnSiteSummaryRow(const TPileupStore &store, const TPileupName &pileup, const QString &introSkipText);
// The same from results computed already (check their `error` first).
QString BuildOnSiteSummaryRow(const TPileupStore &store, const TPileupName &pileup, const TOnSiteResults &results,
                              const QString &introSkipText);
