/*
 * Keeps one run's record: each logged call is stored upper-cased and trimmed with its time, and a
 * valid call counts only when first logged, adding a cumulative timed-score line.
 */
#include "on_site_run.h"

#include "common/text_tokens.h"

TOnSiteRun::TOnSiteRun(const QString &player, const QString &runStamp, const TNameList &validCalls)
    : m_player(player.toUpper()), m_runStamp(runStamp), m_validCalls(validCalls)
{
}

qint64 TOnSiteRun::roundedSeconds(qint64 ms)
{
    qint64 seconds = ms / 1000;
    const qint64 rest = ms % 1000;
    // 2500 ms gives 2, 3500 gives 4, 2501 gives 3.
    if (rest > 500 || (rest == 500 && seconds % 2 != 0))
        ++seconds;
    return seconds;
}

void TOnSiteRun::log(qint64 atMs, const QString &call)
{
    const QString trimmed = trimControls(call.toUpper());
    m_typed.append({atMs, trimmed});
    // The logged list is checked before the call is added, so a repeated valid call scores once.
    if (m_validCalls.contains(trimmed) && !m_loggedCalls.contains(trimmed)) {
        ++m_callsCopied;
        m_charsInCalls += int(trimmed.size());
        m_timedScoreLines.append(QStringLiteral("%1,%2,%3").arg(roundedSeconds(atMs)).arg(m_callsCopied).arg(m_charsInCalls));
    }
    m_loggedCalls.add(trimmed);
}
