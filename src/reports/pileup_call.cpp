#include "pileup_call.h"

#include "common/file_system.h"
#include "common/text_tokens.h"

void TPileupCall::MarkInLog(const QStringList &logLines)
{
    m_isInPlayerLog = false;
    for (const QString &line : logLines) {
        const QString call = trimControls(line);
        if (!call.isEmpty() && sameName(call, m_validCall)) {
            m_isInPlayerLog = true;
            return;
        }
    }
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
