#include "pileup_call.h"

#include "common/file_system.h"
#include "common/text_tokens.h"

TNameIndex LoggedCalls(const QStringList &logLines)
{
    TNameIndex calls;
    calls.reserve(logLines.size());
    for (const QString &line : logLines) {
        const QStringView call = trimmedControls(line);
        if (!call.isEmpty())
            calls.insert(call);
    }
    return calls;
}

void TPileupCall::MarkInLog(const QStringList &logLines)
{
    MarkInLog(LoggedCalls(logLines));
}

QString TPileupCall::FormatReportLine() const
{
    return m_validCall + (m_isInPlayerLog ? QStringLiteral(",YES") : QStringLiteral(",NO"));
}

int CompareReportCalls(const TPileupCall &a, const TPileupCall &b)
{
    if (a.GetIsInPlayerLog() != b.GetIsInPlayerLog())
        return a.GetIsInPlayerLog() ? -1 : 1;
    return compareNames(a.GetValidCall(), b.GetValidCall());
}
