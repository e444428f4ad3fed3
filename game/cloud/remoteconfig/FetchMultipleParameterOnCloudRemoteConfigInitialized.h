#pragma once

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "game/cloud/remoteconfig/ICloudRemoteConfigLoader.h"
#include "game/cloud/remoteconfig/OnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/RemoteValueLogText.h"

// Reads two authored parameters, the first as a T1 and then the second as a
// T2, once remote configuration is ready, and raises OnFetchParameterEvents
// with both; a first one that is missing or does not read stops it before
// the second is tried, and either failing raises nothing.
template <class T1, class T2>
class FetchMultipleParameterOnCloudRemoteConfigInitialized : public OnCloudRemoteConfigInitialized {
public:
    static void describe(engine::TypeBuilder<FetchMultipleParameterOnCloudRemoteConfigInitialized>& type)
    {
        type.template base<OnCloudRemoteConfigInitialized>("OnCloudRemoteConfigInitialized")
            .template field("parameterName1",
                            &FetchMultipleParameterOnCloudRemoteConfigInitialized::parameterName1)
            .template field("parameterName2",
                            &FetchMultipleParameterOnCloudRemoteConfigInitialized::parameterName2)
            .template inject(&FetchMultipleParameterOnCloudRemoteConfigInitialized::cloudRemoteConfigLoader);
    }

    engine::Event<T1, T2> OnFetchParameterEvents;
    std::shared_ptr<ICloudRemoteConfigLoader> cloudRemoteConfigLoader;
    std::string parameterName1;
    std::string parameterName2;

protected:
    void DOOnCloudRemoteConfigInitialized() override
    {
        T1 value1{};
        T2 value2{};
        if (!cloudRemoteConfigLoader || !cloudRemoteConfigLoader->TryLoadValue(parameterName1, value1) ||
            !cloudRemoteConfigLoader->TryLoadValue(parameterName2, value2)) {
            return;
        }
        engine::Log::info("GOT RESULT, " + parameterName1 + ": " + remoteValueLogText(value1), logName());
        engine::Log::info("GOT RESULT, " + parameterName2 + ": " + remoteValueLogText(value2), logName());
        OnFetchParameterEvents.raise(value1, value2);
    }
};
