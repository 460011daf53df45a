// Log scoring and score lines. Input: a log, 0x1E, its valid calls, 0x1E, a
// score line as a ranking reads it.

#include "fuzz_support.h"

#include "common/file_system.h"
#include "reports/pileup_call.h"
#include "scoring/log_scoring.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = fuzz::partsOf(fuzz::bytesOf(data, size), 3);
    const QStringList logLines = fuzz::linesOf(parts.at(0));
    const QStringList validLines = fuzz::linesOf(parts.at(1));
    TValidCalls validCalls;
    validCalls.addLines(validLines);

    const TLogTally tally = TallyLog(logLines, validCalls);
    const TPlayerScore score(QStringLiteral("K1ABC_2019-03-05-1407,%1,%2").arg(tally.copied.size()).arg(tally.chars()));
    FUZZ_CHECK(score.GetPlayer() == QStringLiteral("K1ABC"));
    FUZZ_CHECK(score.GetTimeStamp() == QStringLiteral("2019-03-05-1407"));

    // The report marks the same calls that the score counts: each distinct
    // valid call (letter case ignored) that some log line, trimmed, equals.
    std::set<QString, TNameLess> marked;
    qint64 chars = 0;
    for (const QString &line : validLines) {
        TPileupCall call(line);
        call.MarkInLog(logLines);
        if (call.GetIsInPlayerLog() && marked.insert(line).second)
            chars += line.size();
    }
    FUZZ_CHECK(score.GetCallsCopied() == static_cast<qint64>(marked.size()));
    FUZZ_CHECK(score.GetCharsInCalls() == chars);

    const TPlayerScore other(fuzz::linesOf(parts.at(2)).value(0));
    FUZZ_CHECK(other.GetPlayer().size() <= TPlayerScore::PlayerCapacity);
    FUZZ_CHECK(other.GetTimeStamp().size() <= TPlayerScore::TimeStampCapacity);
    const int forth = CompareScores(score, other);
    const int back = CompareScores(other, score);
    FUZZ_CHECK((forth < 0) == (back > 0) && (forth == 0) == (back == 0));
    return 0;
}
