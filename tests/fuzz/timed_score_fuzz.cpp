// Timed-score files. Input: the file's name on the first line, then its lines.

#include "fuzz_support.h"

#include "review/timed_score.h"

// Feeds one input as a timed-score file: its first line is the file's name and the rest are its
// lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList lines = fuzz::linesOf(fuzz::bytesOf(data, size));
    // With no lines at all the name is empty; otherwise takeFirst removes the name, so the
    // constructor sees only the lines after it.
    const QString fileName = lines.isEmpty() ? QString() : lines.takeFirst();
    const TTimedScore score(fileName, lines);

    FUZZ_CHECK(!score.GetCall().isEmpty() && score.GetCall().size() <= TTimedScore::CallCapacity);
    FUZZ_CHECK(!score.GetTimeStamp().isEmpty() && score.GetTimeStamp().size() <= TTimedScore::TimeStampCapacity);
    const int first = score.FirstScoringSecond();
    FUZZ_CHECK(first == 0 || (first >= 5 && first < TimedScoreSeconds && score.CharsAt(first) != 0));
    // The values are discarded, so this only checks that every second from 1 up can be read
    // without failing.
    for (int t = 1; t < TimedScoreSeconds; ++t)
        (void)(score.CallsAt(t) + score.CharsAt(t));
    FUZZ_CHECK(CompareByCallsThenChars(score, score) == 0);
    FUZZ_CHECK(CompareByCall(score, score) == 0);
    return 0;
}
