/*
 * Converts between QDateTime and a fractional count of days from 1899-12-30 in local time, formats
 * and strictly parses minute stamps, and rounds the seconds between two moments with halves going
 * to the even neighbour.
 */
#include "date_time.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace {
QDateTime dayZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::LocalTime);
}
} // namespace

double toDayNumber(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    const qint64 days = QDate(1899, 12, 30).daysTo(local.date());
    // For example, 1900-01-01 18:00 gives 2 days plus 0.75, that is 2.75.
    const double fraction = local.time().msecsSinceStartOfDay() / 86400000.0;
    return static_cast<double>(days) + fraction;
}

QDateTime fromDayNumber(double days)
{
    const double whole = std::floor(days);
    // The fraction is rounded to whole milliseconds; -0.25 floors to -1 with 0.75 left over,
    // giving 1899-12-29 18:00.
    const auto msecs = static_cast<int>(std::llround((days - whole) * 86400000.0));
    const QDate date = dayZero().date().addDays(static_cast<qint64>(whole));
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).addMSecs(msecs);
}

QString formatRunStamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
}

QDateTime parseMinute(const QString &text)
{
    // Qt's "yyyy" also takes a sign, which would give run names such as
    // "K1ABC_-0001-01-01-0000"; only the exact form is a moment.
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}$"));
    const QString trimmed = text.trimmed();
    if (!form.match(trimmed).hasMatch())
        return {};
    QDateTime moment = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm"));
    // The parsed moment is marked as local time.
    moment.setTimeSpec(Qt::LocalTime);
    return moment;
}

qint64 roundedSecondsBetween(const QDateTime &from, const QDateTime &to)
{
    const qint64 msecs = from.msecsTo(to);
    qint64 seconds = msecs / 1000;
    qint64 rest = msecs % 1000;
    // Integer division truncates toward zero, so a negative rest is moved up into 0..999: -1500 ms
    // becomes -2 s with a rest of 500.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    // An exact half goes to the even neighbour: -1500 stays -2, 2500 gives 2, 3500 gives 4.
    if (rest > 500 || (rest == 500 && (seconds % 2 != 0)))
        ++seconds;
    return seconds;
}
