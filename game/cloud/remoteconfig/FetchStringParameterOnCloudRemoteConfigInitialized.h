/*
 * Fixes the fetch template to std::string, so TryLoadValue picks TryLoadString and the event hands
 * listeners the loaded text without trimming or parsing it on the way.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/FetchParameterOnCloudRemoteConfigInitialized.h"

// The fetch component of one string parameter.
class FetchStringParameterOnCloudRemoteConfigInitialized final
    : public FetchParameterOnCloudRemoteConfigInitialized<std::string> {
public:
    static void describe(engine::TypeBuilder<FetchStringParameterOnCloudRemoteConfigInitialized>& type)
    {
        type.base<FetchParameterOnCloudRemoteConfigInitialized<std::string>>(
            "FetchParameterOnCloudRemoteConfigInitialized");
    }
};
