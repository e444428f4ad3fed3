#include "engine/platform/CloudSdk.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/platform/SimulatedCloudAnalytics.h"

namespace engine {

CloudSdk::CloudSdk(Runtime& runtime)
    : analytics_(std::make_shared<SimulatedCloudAnalytics>(runtime.options().dataFolder / kFolder))
{
}

void CloudSdk::setAnalytics(std::shared_ptr<ICloudAnalyticsSdk> analytics)
{
    if (!analytics) {
        throw std::invalid_argument("cloud SDK: no analytics given");
    }
    analytics_ = std::move(analytics);
}

} // namespace engine
