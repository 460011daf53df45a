/*
 * Matches a pileup's valid calls against a player's log and makes the report lines "call,YES" or
 * "call,NO", logged calls first. TPileupCall marks one call by scanning the log's lines;
 * CompareReportCalls orders marked calls. TReportCalls sorts the calls once for many reports, then
 * per log marks them through a name index, so each report only splits the sorted list in two.
 */
#include "pileup_call.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"

#include <vector>

void TPileupCall::MarkInLog(const QStringList &logLines)
{
    // Reset first, so a second log does not keep a mark from the first; the scan stops at the
    // first match.
    m_isInPlayerLog = false;
    for (const QString &line : logLines) {
        const QString call = trimControls(line);
        if (!call.isEmpty() && sameName(call, m_validCall)) {
            m_isInPlayerLog = true;
            return;
        }
    }
}

QString TPileupCall::FormatReportLine(const QString &validCall, bool isInPlayerLog)
{
    return validCall + (isInPlayerLog ? QStringLiteral(",YES") : QStringLiteral(",NO"));
}

// Negative when `a` comes first: a logged "W1AW" precedes an unlogged "AA1A"; two logged calls go
// by name, case ignored.
int CompareReportCalls(const TPileupCall &a, const TPileupCall &b)
{
    if (a.GetIsInPlayerLog() != b.GetIsInPlayerLog())
        return a.GetIsInPlayerLog() ? -1 : 1;
    return compareNames(a.GetValidCall(), b.GetValidCall());
}

TReportCalls::TReportCalls(const QStringList &validCallLines)
{
    // Not one call is marked yet, so this sorts by call alone.
    TPileupCallList calls;
    for (const QString &line : validCallLines)
        calls.add(new TPileupCall(line));
    // Nothing is marked yet, so CompareReportCalls orders by name alone.
    calls.sort(CompareReportCalls);
    m_byCall.reserve(calls.count());
    for (const TPileupCall *call : calls) {
        const QString &validCall = call->GetValidCall();
        // insert gives the call's number; both report lines are built now so that DetailLines only
        // chooses between them.
        m_byCall.append({m_numbers.insert(validCall), TPileupCall::FormatReportLine(validCall, true),
                         TPileupCall::FormatReportLine(validCall, false)});
    }
}

QStringList TReportCalls::DetailLines(QStringView logText) const
{
    // The trimmed, non-blank lines of the log are what MarkInLog matches.
    std::vector<bool> inLog(static_cast<size_t>(m_numbers.count()));
    forEachTextLine(logText, [&](QStringView line) {
        const QStringView call = trimmedControls(line);
        // A blank line gives -1 and marks nothing; a line found in the index marks its number.
        const int number = call.isEmpty() ? -1 : m_numbers.indexOf(call);
        if (number >= 0)
            inLog[static_cast<size_t>(number)] = true;
    });
    QStringList lines;
    lines.reserve(m_byCall.size());
    // Two passes: logged calls, then the others, each pass keeping the sorted order of m_byCall.
    for (const TCallLines &call : m_byCall) {
        if (inLog[static_cast<size_t>(call.number)])
            lines.append(call.inLog);
    }
    for (const TCallLines &call : m_byCall) {
        if (!inLog[static_cast<size_t>(call.number)])
            lines.append(call.notInLog);
    }
    return lines;
}
