/*
 * Converts the desired retention between the settings table's whole percent and the scheduler's
 * fraction, clamping it to the scheduler's limits both ways.
 */
#include "review/ReviewSettings.h"

#include "app/core/Settings.h"
#include "review/FsrsScheduler.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double percent = 100.0;
}

double desiredRetentionSetting()
{
    return std::clamp(readNumber(setting::desiredRetention) / percent, minDesiredRetention, maxDesiredRetention);
}

bool setDesiredRetentionSetting(double retention)
{
    const double held = std::clamp(retention, minDesiredRetention, maxDesiredRetention);
    // Example: 0.876 is stored as 88 and reads back as 0.88.
    return writeNumber(setting::desiredRetention, std::lround(held * percent));
}
