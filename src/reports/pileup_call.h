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

    // The report line: the call, then ",YES" or ",NO".
    QString FormatReportLine() const { return FormatReportLine(m_validCall, m_isInPlayerLog); }
    static QString FormatReportLine(const QString &validCall, bool isInPlayerLog);

private:
    QString m_validCall;
    bool m_isInPlayerLog = false;
};

using TPileupCallList = TTypedList<TPileupCall>;

// Logged calls first, then the others; within each group by call, letter case ignored.
int CompareReportCalls(const TPileupCall &a, const TPileupCall &b);

// The valid calls of a pileup as its reports list them, sorted once for all
// the reports written together: a report then only splits them into the
// calls its log holds and the others, each part still in call order.
class TReportCalls
{
public:
    // One call per line of the valid-calls file, duplicates and empty lines included.
    explicit TReportCalls(const QStringList &validCallLines);

    // The report lines of the calls for a log with this text: as marking
    // every call with MarkInLog and sorting with CompareReportCalls gives them
    // (calls equal in that order stay in file order).
    QStringList DetailLines(QStringView logText) const;

private:
    struct TCallLines
    {
        int number; // the call's number in m_numbers
        QString inLog;
        QString notInLog;
    };

    // Calls equal but for letter case share a number: a logged call marks them all.
    TNameIndex m_numbers;
    QList<TCallLines> m_byCall;
};
