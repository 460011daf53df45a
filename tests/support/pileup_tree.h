#pragma once

#include "store/pileup_store.h"
#include "support/temp_tree.h"

#include <QString>
#include <QStringList>

// A temporary program folder ("program") and data folder ("data/") with
// helpers to put pileup files where the store looks for them.
class PileupTree
{
public:
    PileupTree() : store(tree.path("program"), tree.path("data") + u'/') {}

    QString programFolder() const { return tree.path("program"); }
    QString dataFolder() const { return tree.path("data") + u'/'; }
    QString scoreHistoryFile() const { return tree.path("data/ScoreHistory.csv"); }

    // program/<pileup>/WavesAndChecks/calls.txt
    QString addValidCalls(const QString &pileup, const QStringList &calls)
    {
        return tree.writeLines("program/" + pileup + "/WavesAndChecks/calls.txt", calls);
    }
    // data/<pileup>/Logs/<run>.log
    QString addLog(const QString &pileup, const QString &run, const QStringList &calls)
    {
        return tree.writeLines("data/" + pileup + "/Logs/" + run + ".log", calls);
    }
    // A paper run: its log and its copy in data/<pileup>/PaperLogs.
    QString addPaperLog(const QString &pileup, const QString &run, const QStringList &calls)
    {
        tree.writeLines("data/" + pileup + "/PaperLogs/" + run + ".log", calls);
        return addLog(pileup, run, calls);
    }
    void setScoreHistory(const QStringList &rows) { tree.writeLines("data/ScoreHistory.csv", rows); }

    // The first `count` of the calls C001, C002, ...
    static QStringList calls(int count)
    {
        QStringList list;
        for (int i = 1; i <= count; ++i)
            list.append(QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')));
        return list;
    }

    TempTree tree;
    TPileupStore store;
};
