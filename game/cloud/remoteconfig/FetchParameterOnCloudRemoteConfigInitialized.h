#pragma once

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "game/cloud/remoteconfig/ICloudRemoteConfigLoader.h"
#include "game/cloud/remoteconfig/OnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/RemoteValueLogText.h"

// Reads its authored parameter as a T once remote configuration is ready,
// logs "GOT RESULT, <name>: <value>" and raises OnFetchParameterEvent with
// it; a value that is missing or does not read raises nothing.
template <class T>
class FetchParameterOnCloudRemoteConfigInitialized : public OnCloudRemoteConfigInitialized {
public:
    static void describe(engine::TypeBuilder<FetchParameterOnCloudRemoteConfigInitialized>& type)
    {
        type.template base<OnCloudRemoteConfigInitialized>("OnCloudRemoteConfigInitialized")
            .template field("parameterName", &FetchParameterOnCloudRemoteConfigInitialized::parameterName)
            .template inject(&FetchParameterOnCloudRemoteConfigInitialized::cloudRemoteConfigLoader);
    }

    engine::Event<T> OnFetchParameterEvent;
    std::shared_ptr<ICloudRemoteConfigLoader> cloudRemoteConfigLoader;
    std::string parameterName;

protected:
    void DOOnCloudRemoteConfigInitialized() override
    {
        T value{};
        if (!cloudRemoteConfigLoader || !cloudRemoteConfigLoader->TryLoadValue(parameterName, value)) {
            return;
        }
        engine::Log::info("GOT RESULT, " + parameterName + ": " + remoteValueLogText(value), logName());
        OnFetchParameterEvent.raise(value);
    }
};
