#pragma once

#include <QDateTime>

// The present moment, in local time.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual QDateTime now() const = 0;
};

class TSystemClock final : public IClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that always answers the same moment (the command line's --now).
class TFixedClock final : public IClock
{
public:
    explicit TFixedClock(const QDateTime &moment) : m_moment(moment) {}
    QDateTime now() const override { return m_moment; }

private:
    QDateTime m_moment;
};
