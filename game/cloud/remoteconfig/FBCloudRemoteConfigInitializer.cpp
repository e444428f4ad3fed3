/*
 * Starts remote configuration in a fixed order: set the defaults, fetch, then activate what was
 * fetched. InitializeSDK drives the chain, FetchRemoteConfig leads into
 * ActivateRetrievedRemoteConfigValues, and app_ gates the fetch. After each await the owner's
 * token is tested, so a destroyed component ends the chain with OperationCancelled.
 */
#include "game/cloud/remoteconfig/FBCloudRemoteConfigInitializer.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/CloudSdk.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tasks/OperationCancelled.h"

namespace {

engine::CloudSdk& sdk()
{
    return engine::Runtime::current()->service<engine::CloudSdk>();
}

// The platform's default date-and-time text, as "12/30/2026 20:44:51".
std::string dateTimeText(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    // Gives UTC, not the device's local time, and writes into the caller's struct: 86399 seconds
    // after the epoch reads "01/01/1970 23:59:59".
    gmtime_r(&seconds, &parts);
    // A four-digit year needs 19 characters and the terminator, so 32 is enough.
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

void throwIfGone(const engine::CancellationToken& alive)
{
    if (alive.isCancellationRequested()) {
        throw engine::OperationCancelled("the remote configuration went during its start-up");
    }
}

} // namespace

void FBCloudRemoteConfigInitializer::describe(engine::TypeBuilder<FBCloudRemoteConfigInitializer>& type)
{
    type.base<CloudRemoteConfigInitializerBase>("CloudRemoteConfigInitializerBase")
        .field("parameterDefaults", &FBCloudRemoteConfigInitializer::parameterDefaults);
}

engine::Task<bool> FBCloudRemoteConfigInitializer::InitializeSDK()
{
    const engine::CancellationToken alive = ownerToken();
    app_ = sdk().app().ready();
    std::map<std::string, std::string> defaults{
        {"Version",
         engine::Runtime::current()->service<engine::PlatformServices>().application().versionText()},
        {"Example", "Example"}};
    for (const RemoteParameterDefault& parameter : parameterDefaults) {
        // emplace keeps an existing key: an authored "Version" or "Example" does not replace the
        // built-in entry, and of two authored duplicates the first wins.
        defaults.emplace(parameter.name, parameter.value);
    }
    co_await sdk().remoteConfig().setDefaults(std::move(defaults));
    throwIfGone(alive);
    // The fetch's answer is not used, so this step reports true even when the fetch or activation
    // answered false; the defaults were set before it.
    co_await FetchRemoteConfig();
    throwIfGone(alive);
    co_return true;
}

engine::Task<bool> FBCloudRemoteConfigInitializer::FetchRemoteConfig()
{
    if (!app_) {
        engine::Log::error("Do not use the cloud backend until it is properly initialized.", logName());
        co_return false;
    }
    const engine::CancellationToken alive = ownerToken();
    engine::Log::info("Fetching data...", logName());
    try {
        co_await sdk().remoteConfig().fetch(std::chrono::seconds(0));
    } catch (const std::exception&) {
        // The attempt has ended all the same; the last fetch information
        // tells how.
    }
    // Needed after the catch as well, because a swallowed failure also arrives here.
    throwIfGone(alive);
    co_return co_await ActivateRetrievedRemoteConfigValues();
}

engine::Task<bool> FBCloudRemoteConfigInitializer::ActivateRetrievedRemoteConfigValues()
{
    // The outcome comes from this record, as FetchRemoteConfig drops the exception; anything but
    // Success skips activation.
    const engine::CloudFetchInfo info = sdk().remoteConfig().lastFetchInfo();
    if (info.status != engine::CloudFetchStatus::Success) {
        co_return false;
    }
    const engine::CancellationToken alive = ownerToken();
    co_await sdk().remoteConfig().activate();
    throwIfGone(alive);
    // The time is the fetch's, read before activation, not the moment of activation.
    engine::Log::info("Remote data loaded and ready (last fetch time " + dateTimeText(info.time) + ").",
                      logName());
    co_return true;
}
