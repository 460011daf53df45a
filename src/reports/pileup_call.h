#pragma once

#include "common/name_index.h"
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
    // The same with the log's calls as LoggedCalls gives them.
    void MarkInLog(const TNameIndex &loggedCalls) { m_isInPlayerLog = loggedCalls.contains(m_validCall); }

    // The report line: the call, then ",YES" or ",NO".
    QString FormatReportLine() const;

private:
    QString m_validCall;
    bool m_isInPlayerLog = false;
};

using TPileupCallList = TTypedList<TPileupCall>;

// The calls of a log as MarkInLog matches them: its lines trimmed, blank
// lines left out. Every valid call of a report is looked up in it.
TNameIndex LoggedCalls(const QStringList &logLines);

// Logged calls first, then the others; within each group by call, letter case ignored.
int CompareReportCalls(const TPileupCall &a, const TPileupCall &b);
