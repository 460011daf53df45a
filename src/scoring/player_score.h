#pragma once

#include "common/name_index.h"
#include "common/name_list.h"
#include "common/typed_list.h"

#include <QString>

#include <QList>

// What scoring works out for one log, carried as it is from the scorer to
// the tables; the score line is made only where a file or the command line
// shows it.
struct TLogScore
{
    QString logName; // "PLAYER_yyyy-mm-dd-hhnn": the log's file name, upper-cased, without extension
    qint64 callsCopied = 0;
    qint64 charsInCalls = 0;

    // "LOGNAME,calls,chars".
    QString line() const;
};

using TLogScores = QList<TLogScore>;

// One scored log, from its score (or its score line "LOGNAME,calls,chars")
// where the log name is "PLAYER_yyyy-mm-dd-hhnn".
class TPlayerScore
{
public:
    static constexpr int PlayerCapacity = 22;
    static constexpr int TimeStampCapacity = 15;

    explicit TPlayerScore(const QString &scoreLine);
    explicit TPlayerScore(const TLogScore &score);

    QString GetPlayer() const { return m_player; }
    QString GetTimeStamp() const { return m_timeStamp; }
    qint32 GetCallsCopied() const { return m_callsCopied; }
    qint32 GetCharsInCalls() const { return m_charsInCalls; }
    bool GetIsComputerLog() const { return m_isComputerLog; }
    void SetIsComputerLog(bool isComputerLog) { m_isComputerLog = isComputerLog; }

    // Player + "_" + time stamp: the run name the log was written under.
    QString LogName() const { return m_player + u'_' + m_timeStamp; }

    // True when the log name is one of the names, letter case ignored.
    bool IsListedIn(const TNameList &logNames) const { return logNames.contains(LogName()); }
    bool IsListedIn(const TNameIndex &logNames) const { return logNames.contains(LogName()); }

private:
    QString m_player;
    QString m_timeStamp;
    qint32 m_callsCopied = 0;
    qint32 m_charsInCalls = 0;
    bool m_isComputerLog = true;
};

using TPlayerScoreList = TTypedList<TPlayerScore>;

// Ranking order: more calls first, then more characters; equal on both is 0.
int CompareScores(const TPlayerScore &a, const TPlayerScore &b);
