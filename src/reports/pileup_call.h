#pragma once

#include "common/typed_list.h"

#include <QString>
#include <QStringList>

// One valid call of a pileup in a player's report, with whether the player
// logged it.
class TPileupCall
{
public:
    // The line of the valid-calls file as it stands (not trimmed).
    explicit TPileupCall(const QString &validCallsLine) : m_validCall(validCallsLine) {}

    QString GetValidCall() const { return m_validCall; }
    bool GetIsInPlayerLog() const { return m_isInPlayerLog; }

    // Marks the call as logged when a line of the log, trimmed, equals it
    // without regard to case: the same match scoring makes, so the report
    // agrees with the player's score. A blank line logs no call.
    void MarkInLog(const QStringList &logLines);

    // The report line: the call, then ",YES" or ",NO".
    QString FormatReportLine() const;

private:
    QString m_validCall;
    bool m_isInPlayerLog = false;
};

using TPileupCallList = TTypedList<TPileupCall>;

// Logged calls first, then the others; within each group by call, letter case ignored.
int CompareReportCalls(const TPileupCall &a, const TPileupCall &b);
