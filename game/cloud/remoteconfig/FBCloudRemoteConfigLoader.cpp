/*
 * Each typed read goes through find, which looks the name up in the SDK's current values and logs
 * a missing one. Bool and 32-bit readings then parse the text and pass through take, which logs a
 * second kind of error when the text does not parse. Whichever way a read fails, the output is
 * overwritten with the type's default, so a caller's earlier value does not survive.
 */
#include "game/cloud/remoteconfig/FBCloudRemoteConfigLoader.h"

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/CloudSdk.h"
#include "game/cloud/remoteconfig/RemoteValueText.h"

namespace {

// Sets `value` from a reading, or to the type's default with the error line.
template <class T>
bool take(const std::optional<T>& reading, T& value, const char* kind, const std::string& parameterName)
{
    if (!reading) {
        engine::Log::error(std::string("CLOUD REMOTE CONFIG: Could not ") + kind + " parse value for " +
                           parameterName);
        // Overwrites what the caller had, to match the missing-name case: an unreadable bool
        // becomes false and an unreadable integer 0.
        value = T{};
        return false;
    }
    value = *reading;
    return true;
}

} // namespace

void FBCloudRemoteConfigLoader::describe(engine::TypeBuilder<FBCloudRemoteConfigLoader>& type)
{
    type.base<CloudRemoteConfigLoaderBase>("CloudRemoteConfigLoaderBase");
}

std::optional<engine::CloudRemoteValue>
FBCloudRemoteConfigLoader::find(const std::string& parameterName) const
{
    // The local keeps the map alive while the iterator points into it; the value is copied into
    // the result before the map goes.
    const auto values = engine::Runtime::current()->service<engine::CloudSdk>().remoteConfig().allValues();
    const auto found = values.find(parameterName);
    if (found == values.end()) {
        engine::Log::error("CLOUD REMOTE CONFIG: Could not find value " + parameterName);
        return std::nullopt;
    }
    return found->second;
}

bool FBCloudRemoteConfigLoader::TryLoadString(const std::string& parameterName, std::string& value)
{
    const std::optional<engine::CloudRemoteValue> found = find(parameterName);
    value = found ? found->text : std::string();
    return found.has_value();
}

bool FBCloudRemoteConfigLoader::TryLoadBool(const std::string& parameterName, bool& value)
{
    const std::optional<engine::CloudRemoteValue> found = find(parameterName);
    if (!found) {
        value = false;
        return false;
    }
    return take(RemoteValueText::toBool(found->text), value, "BOOL", parameterName);
}

bool FBCloudRemoteConfigLoader::TryLoadDouble(const std::string& parameterName, double& value)
{
    const std::optional<engine::CloudRemoteValue> found = find(parameterName);
    // True here means only that the parameter exists; the number is whatever the SDK's conversion
    // gives, and no parse error is logged.
    value = found ? found->asDouble() : 0.0;
    return found.has_value();
}

bool FBCloudRemoteConfigLoader::TryLoadInt(const std::string& parameterName, std::int32_t& value)
{
    const std::optional<engine::CloudRemoteValue> found = find(parameterName);
    if (!found) {
        value = 0;
        return false;
    }
    // Text " 12 " gives 12 and true; "12.5" gives 0 and false with the INT error line.
    return take(RemoteValueText::toInt32(found->text), value, "INT", parameterName);
}

bool FBCloudRemoteConfigLoader::TryLoadInt64(const std::string& parameterName, std::int64_t& value)
{
    const std::optional<engine::CloudRemoteValue> found = find(parameterName);
    value = found ? found->asInt64() : 0;
    return found.has_value();
}
