#pragma once

namespace engine {

// The cloud SDK's crash reporting switches.
class ICloudCrashSdk {
public:
    virtual ~ICloudCrashSdk() = default;

    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void setUncaughtExceptionsFatal(bool fatal) = 0;
};

} // namespace engine
