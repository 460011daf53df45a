// Moments: the command line's --now "yyyy-mm-dd hh:nn" and the minute stamp
// "yyyy-mm-dd-hhnn" that run names carry.

#include "fuzz_support.h"

#include "app/cli/cli_command.h"
#include "common/date_time.h"
#include "scoring/practice_history.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));

    const QDateTime moment = parseMinute(text);
    if (moment.isValid()) {
        const QString stamp = formatRunStamp(moment);
        FUZZ_CHECK(stamp.size() == 15);
        const std::optional<double> day = StampToDateTime(stamp);
        FUZZ_CHECK(day.has_value());
        FUZZ_CHECK(parseMinute(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"))) == moment);
    }
    if (const std::optional<double> day = StampToDateTime(text))
        FUZZ_CHECK(fromDayNumber(*day).isValid());

    // The global option as the command line takes it.
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = runCli({QStringLiteral("--now"), text, QStringLiteral("help")}, QString(), outStream, errStream);
    FUZZ_CHECK(code == (moment.isValid() ? 0 : 2));
    return 0;
}
