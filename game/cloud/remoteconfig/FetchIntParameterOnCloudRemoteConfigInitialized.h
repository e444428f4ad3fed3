/*
 * Fixes the fetch template to std::int32_t, so TryLoadValue picks TryLoadInt and the event carries
 * a 32-bit integer; a failed reading ends in silence, not in a 0.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/FetchParameterOnCloudRemoteConfigInitialized.h"

// The fetch component of one int parameter.
class FetchIntParameterOnCloudRemoteConfigInitialized final
    : public FetchParameterOnCloudRemoteConfigInitialized<std::int32_t> {
public:
    static void describe(engine::TypeBuilder<FetchIntParameterOnCloudRemoteConfigInitialized>& type)
    {
        type.base<FetchParameterOnCloudRemoteConfigInitialized<std::int32_t>>(
            "FetchParameterOnCloudRemoteConfigInitialized");
    }
};
