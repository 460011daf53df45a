#include "pileup_settings.h"

namespace {

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

QString TPileupSettings::problem() const
{
    if (!within(lengthSeconds, 30, 3600))
        return QStringLiteral("the length must be 30 to 3600 seconds");
    // Two digits, as the score history's skip field holds them.
    if (!within(introSeconds, 10, 99))
        return QStringLiteral("the introduction must be 10 to 99 seconds");
    if (lengthSeconds < introSeconds + 20)
        return QStringLiteral("the length must leave at least 20 seconds after the introduction");
    if (!within(minWpm, 10, 60) || !within(maxWpm, minWpm, 60))
        return QStringLiteral("the speeds must be 10 to 60 WPM, the lower first");
    if (!within(minGroup, 1, 8) || !within(maxGroup, minGroup, 8))
        return QStringLiteral("the stations calling at once must be 1 to 8, the lower first");
    if (!within(noiseLevel, 0, 10))
        return QStringLiteral("the noise must be 0 to 10");
    if (!within(callCount, 0, 2000))
        return QStringLiteral("the number of calls must be 1 to 2000 (0: as many as fit)");
    if (!within(players, 1, 99))
        return QStringLiteral("the number of players must be 1 to 99");
    return {};
}
