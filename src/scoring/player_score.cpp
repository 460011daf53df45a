/*
 * Turns a log's score, or its score line, into a TPlayerScore by cutting the player and time stamp
 * from the log name, and gives the ranking order and the score-line text. Both constructors split
 * on ',' and '_' alike, so a line "NAME_stamp,12,40" gives the player, stamp, calls and chars as
 * tokens 0 to 3.
 */
#include "player_score.h"

#include "common/text_tokens.h"

TPlayerScore::TPlayerScore(const QString &scoreLine)
{
    const QStringList tokens = splitTokens(scoreLine, u",_");
    if (tokens.size() > 0)
        m_player = tokens.at(0).left(PlayerCapacity);
    if (tokens.size() > 1)
        m_timeStamp = tokens.at(1).left(TimeStampCapacity);
    if (tokens.size() > 2)
        m_callsCopied = static_cast<qint32>(leadingInteger(tokens.at(2)));
    if (tokens.size() > 3)
        m_charsInCalls = static_cast<qint32>(leadingInteger(tokens.at(3)));
}

TPlayerScore::TPlayerScore(const TLogScore &score)
    : m_callsCopied(static_cast<qint32>(score.callsCopied)), m_charsInCalls(static_cast<qint32>(score.charsInCalls))
{
    // Player and time stamp are cut from the name as from a score line.
    const QStringList tokens = splitTokens(score.logName, u",_");
    if (tokens.size() > 0)
        m_player = tokens.at(0).left(PlayerCapacity);
    if (tokens.size() > 1)
        m_timeStamp = tokens.at(1).left(TimeStampCapacity);
}

QString TLogScore::line() const
{
    return logName + u',' + QString::number(callsCopied) + u',' + QString::number(charsInCalls);
}

// A negative result puts a first: a with 30 calls against b with 28 gives -1. With equal calls,
// more characters wins, and a tie on both gives 0.
int CompareScores(const TPlayerScore &a, const TPlayerScore &b)
{
    if (a.GetCallsCopied() != b.GetCallsCopied())
        return a.GetCallsCopied() > b.GetCallsCopied() ? -1 : 1;
    if (a.GetCharsInCalls() != b.GetCharsInCalls())
        return a.GetCharsInCalls() > b.GetCharsInCalls() ? -1 : 1;
    return 0;
}
