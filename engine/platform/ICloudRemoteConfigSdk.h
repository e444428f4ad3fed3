#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {

// One remote-configuration value: its text, and its readings as a double
// and as a 64-bit integer (0 when the text is not such a number).
struct CloudRemoteValue {
    std::string text;

    double asDouble() const;
    std::int64_t asInt64() const;
};

enum class CloudFetchStatus { Success, Failure, Pending };

struct CloudFetchInfo {
    CloudFetchStatus status = CloudFetchStatus::Pending;
    // When the last fetch ended; the epoch while none has.
    std::chrono::system_clock::time_point time{};
};

// The cloud SDK's remote configuration: in-app defaults, a fetch of the
// server's values, their activation, and the values in force (the defaults
// overlaid by the values activated last). Completions may come on a worker
// thread.
class ICloudRemoteConfigSdk {
public:
    virtual ~ICloudRemoteConfigSdk() = default;

    virtual Task<bool> setDefaults(std::map<std::string, std::string> defaults) = 0;
    // Ends once the attempt has ended: true when it brought the values.
    virtual Task<bool> fetch(std::chrono::seconds cacheAge) = 0;
    virtual CloudFetchInfo lastFetchInfo() const = 0;
    virtual Task<bool> activate() = 0;
    virtual std::map<std::string, CloudRemoteValue> allValues() const = 0;
};

} // namespace engine
