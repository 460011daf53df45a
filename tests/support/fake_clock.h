/*
 * Stands in for the clock: now() returns a stored moment that only set(), advanceMs() and
 * advanceSeconds() change, so time stands still between calls.
 */
#pragma once

#include "common/clock.h"

// A clock the test sets and moves forward.
class FakeClock final : public IClock
{
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2019, 3, 5), QTime(14, 7)))
        : m_now(start)
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &moment) { m_now = moment; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};
