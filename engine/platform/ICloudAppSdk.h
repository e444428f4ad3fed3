#pragma once

#include <string>

#include "engine/platform/CloudDependencyStatus.h"
#include "engine/tasks/Task.h"

namespace engine {

// How much the cloud SDK writes to the log, most verbose first.
enum class CloudLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// The cloud SDK's application: its name for texts, whether it is ready, its
// dependency check
// (which may complete on a worker thread) and its log level.
class ICloudAppSdk {
public:
    virtual ~ICloudAppSdk() = default;

    virtual std::string name() const = 0;
    // The SDK's default application can be used: its dependencies were
    // found available.
    virtual bool ready() const = 0;
    virtual Task<CloudDependencyStatus> checkAndFixDependencies() = 0;
    virtual void setLogLevel(CloudLogLevel level) = 0;
};

} // namespace engine
