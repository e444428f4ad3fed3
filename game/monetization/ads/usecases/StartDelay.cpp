/*
 * Converts authored delays to seconds; 2.0004, for example, becomes 2000 milliseconds, hence 2.0.
 */
#include "game/monetization/ads/usecases/StartDelay.h"

#include "engine/base/Numbers.h"

double StartDelay::Seconds(float showAdDelay)
{
    return engine::roundToInt(static_cast<double>(showAdDelay) * 1000.0) / 1000.0;
}

double StartDelay::RetrySeconds(int delayRate)
{
    return static_cast<double>(delayRate);
}
