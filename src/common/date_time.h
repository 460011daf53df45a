#pragma once

#include <QDateTime>
#include <QString>

// The Windows program keeps moments as days since 1899-12-30 with the time of
// day as the fraction, in local time. These convert between that and QDateTime.
double toDayNumber(const QDateTime &moment);
QDateTime fromDayNumber(double days);

// "yyyy-mm-dd-hhnn", the minute stamp of a run name.
QString formatRunStamp(const QDateTime &moment);

// Parses the command line's "yyyy-mm-dd hh:nn"; invalid on a malformed text.
QDateTime parseMinute(const QString &text);

// Whole seconds between two moments, rounded to the nearest second with a half
// going to the even neighbour.
qint64 roundedSecondsBetween(const QDateTime &from, const QDateTime &to);
