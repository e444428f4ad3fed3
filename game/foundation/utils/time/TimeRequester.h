#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/utils/time/DateTime.h"
#include "game/foundation/utils/time/TimeServiceSettings.h"

// A clock that asks an online time service when the device's clock has
// drifted more than a day from the last online reading. Process-wide;
// callable from any thread.
class TimeRequester {
public:
    static constexpr std::int64_t MaxCacheAgeInSeconds = 86400;

    // The current UTC time; from the online service only when it differs
    // from the reference by more than MaxCacheAgeInSeconds.
    static DateTime GetCurrentTime();
    // Blocks the caller for the download (at most the settings' time-out).
    // On success the answer becomes the reference and is logged as
    // "Current Time: ..."; on any failure the device's UTC time is given and
    // the reference stays.
    static DateTime GetOnlineTime();

    // The plain-HTTP address with the path "/utc/now", from the settings.
    static std::string TimeServiceUrl();
    // The last online reading; the device's UTC time when first asked for.
    static DateTime OnlineReferenceTime();
    static void SetOnlineReferenceTime(DateTime reference);

    // Settings in place of those read, on first use, from the running
    // engine's content folder.
    static void Configure(TimeServiceSettings settings);
};
