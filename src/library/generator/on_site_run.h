#pragma once

#include "common/name_list.h"

#include <QStringList>

// One simulated on-site run, kept by the rules of a real run: every logged
// call goes into the log (upper case, trimmed, once, sorted without regard to
// case); a valid call logged for the first time gets a timed-score line
// "second,calls,chars" with the second of the audio at which it was logged.
class TOnSiteRun
{
public:
    TOnSiteRun(const QString &player, const QString &runStamp, const TNameList &validCalls);

    // Logs a call typed `atMs` milliseconds into the audio.
    void log(qint64 atMs, const QString &call);

    const QString &player() const { return m_player; }
    // "CALL_yyyy-mm-dd-hhnn"
    QString runName() const { return m_player + u'_' + m_runStamp; }
    QString logFileName() const { return runName() + QStringLiteral(".log"); }
    QString timedScoreFileName() const { return QStringLiteral("TS_") + runName() + QStringLiteral(".txt"); }

    const QStringList &logLines() const { return m_loggedCalls.lines(); }
    // Every call as typed, in the order typed, with when.
    struct TTyped
    {
        qint64 atMs = 0;
        QString call;
    };
    const QList<TTyped> &typed() const { return m_typed; }
    const QStringList &timedScoreLines() const { return m_timedScoreLines; }
    int callsCopied() const { return m_callsCopied; }
    int charsInCalls() const { return m_charsInCalls; }

    // Milliseconds to whole seconds, a half going to the even neighbour, as
    // the run rounds its elapsed time.
    static qint64 roundedSeconds(qint64 ms);

private:
    QString m_player;
    QString m_runStamp;
    TNameList m_validCalls;
    TNameList m_loggedCalls = TNameList::sortedUnique();
    QStringList m_timedScoreLines;
    QList<TTyped> m_typed;
    int m_callsCopied = 0;
    int m_charsInCalls = 0;
};
