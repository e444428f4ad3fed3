/*
 * Fixes the two-parameter fetch to a pair of strings, both read by TryLoadString; as text needs no
 * parsing, a loader can report an empty value as found, and listeners then receive it.
 */
#pragma once

#include <string>

#include "game/cloud/remoteconfig/FetchMultipleParameterOnCloudRemoteConfigInitialized.h"

// The fetch component of two string parameters.
class FetchMultipleStringParameterOnCloudRemoteConfigInitialized final
    : public FetchMultipleParameterOnCloudRemoteConfigInitialized<std::string, std::string> {
public:
    static void
    describe(engine::TypeBuilder<FetchMultipleStringParameterOnCloudRemoteConfigInitialized>& type)
    {
        type.base<FetchMultipleParameterOnCloudRemoteConfigInitialized<std::string, std::string>>(
            "FetchMultipleParameterOnCloudRemoteConfigInitialized");
    }
};
