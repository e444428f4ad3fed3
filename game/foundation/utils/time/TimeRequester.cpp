/*
 * Gives the UTC time from the device clock and goes online when that clock is more than a day away
 * from a stored reference. Settings and reference sit in one process-wide state, each filled on
 * first use under its mutex. The reference starts as the device's own time and is replaced by a
 * parsed online answer or through the setter. The lock is not held during the download, so a slow
 * service does not hold up other callers.
 */
#include "game/foundation/utils/time/TimeRequester.h"

#include <chrono>
#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/web/FetchBlocking.h"
#include "game/foundation/utils/time/TimeUtils.h"

namespace {

// The requester's state, shared by every caller of the process.
struct RequesterState {
    std::mutex mutex;
    std::optional<TimeServiceSettings> settings;
    std::optional<DateTime> reference;
};

RequesterState& state()
{
    static RequesterState shared;
    return shared;
}

// Under the state's lock.
const TimeServiceSettings& settingsLocked(RequesterState& shared)
{
    // Without a running engine the defaults are stored here, and later calls keep them until
    // Configure replaces them.
    if (!shared.settings) {
        engine::Runtime* runtime = engine::Runtime::current();
        shared.settings =
            runtime ? TimeServiceSettings::read(runtime->content().root()) : TimeServiceSettings{};
    }
    return *shared.settings;
}

DateTime& referenceLocked(RequesterState& shared)
{
    if (!shared.reference) {
        shared.reference = DateTimeClock::UtcNow();
    }
    return *shared.reference;
}

} // namespace

DateTime TimeRequester::GetCurrentTime()
{
    const DateTime now = DateTimeClock::UtcNow();
    const DateTime reference = OnlineReferenceTime();
    const std::int64_t apart = std::chrono::duration_cast<std::chrono::seconds>(now - reference).count();
    // Both signs are tested because the clock may have been moved either way. With the reference
    // at noon and now at 13:00 the next day, 90000 s exceeds 86400 and the service is asked.
    if (apart > MaxCacheAgeInSeconds || -apart > MaxCacheAgeInSeconds) {
        return GetOnlineTime();
    }
    return now;
}

DateTime TimeRequester::GetOnlineTime()
{
    TimeServiceSettings settings;
    {
        RequesterState& shared = state();
        std::lock_guard lock(shared.mutex);
        // Copied so that the request below can use the settings after the lock is gone.
        settings = settingsLocked(shared);
        // Called for its effect: the reference is set before the download, so a failure still
        // leaves one.
        referenceLocked(shared);
    }
    engine::WebRequest request = engine::WebRequest::get(settings.serviceUrl);
    request.withTimeout(settings.timeout);
    const engine::WebResponse response = engine::fetchBlocking(request);
    std::optional<DateTime> parsed;
    if (response.succeeded() && response.status >= 200 && response.status <= 299) {
        parsed = DateTimeClock::ParseIso(response.body);
    }
    if (!parsed) {
        // The most basic cause wins: a transport error, then the status, then an unparsable body,
        // cut to 64 characters.
        const std::string reason =
            !response.error.empty() ? response.error
            : response.status < 200 || response.status > 299
                ? "status " + std::to_string(response.status)
                : "an answer that is not a date: \"" + response.body.substr(0, 64) + "\"";
        engine::Log::warning("Online time unavailable from " + settings.serviceUrl + ": " + reason +
                             "; using the device clock");
        return DateTimeClock::UtcNow();
    }
    {
        RequesterState& shared = state();
        std::lock_guard lock(shared.mutex);
        shared.reference = *parsed;
    }
    engine::Log::info("Current Time: " + TimeUtils::ParseDateToString(*parsed));
    return *parsed;
}

std::string TimeRequester::TimeServiceUrl()
{
    RequesterState& shared = state();
    std::lock_guard lock(shared.mutex);
    return settingsLocked(shared).serviceUrl;
}

DateTime TimeRequester::OnlineReferenceTime()
{
    RequesterState& shared = state();
    std::lock_guard lock(shared.mutex);
    return referenceLocked(shared);
}

void TimeRequester::SetOnlineReferenceTime(DateTime reference)
{
    RequesterState& shared = state();
    std::lock_guard lock(shared.mutex);
    shared.reference = reference;
}

void TimeRequester::Configure(TimeServiceSettings settings)
{
    RequesterState& shared = state();
    std::lock_guard lock(shared.mutex);
    shared.settings = std::move(settings);
}
