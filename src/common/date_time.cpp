#include "date_time.h"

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
    const double fraction = local.time().msecsSinceStartOfDay() / 86400000.0;
    return static_cast<double>(days) + fraction;
}

QDateTime fromDayNumber(double days)
{
    const double whole = std::floor(days);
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
    QDateTime moment = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm"));
    moment.setTimeSpec(Qt::LocalTime);
    return moment;
}

qint64 roundedSecondsBetween(const QDateTime &from, const QDateTime &to)
{
    const qint64 msecs = from.msecsTo(to);
    qint64 seconds = msecs / 1000;
    qint64 rest = msecs % 1000;
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    if (rest > 500 || (rest == 500 && (seconds % 2 != 0)))
        ++seconds;
    return seconds;
}
