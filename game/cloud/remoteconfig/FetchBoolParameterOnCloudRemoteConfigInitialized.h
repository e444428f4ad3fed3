/*
 * Fixes the fetch template to bool, so TryLoadValue picks TryLoadBool at compile time and the
 * event carries a bool; only the type description is added here.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/FetchParameterOnCloudRemoteConfigInitialized.h"

// The fetch component of one bool parameter.
class FetchBoolParameterOnCloudRemoteConfigInitialized final
    : public FetchParameterOnCloudRemoteConfigInitialized<bool> {
public:
    static void describe(engine::TypeBuilder<FetchBoolParameterOnCloudRemoteConfigInitialized>& type)
    {
        type.base<FetchParameterOnCloudRemoteConfigInitialized<bool>>(
            "FetchParameterOnCloudRemoteConfigInitialized");
    }
};
