#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/remoteconfig/ICloudRemoteConfigLoader.h"

// A remote-configuration loader as a scene component, made from its template.
class CloudRemoteConfigLoaderBase : public engine::Component, public ICloudRemoteConfigLoader {
public:
    static void describe(engine::TypeBuilder<CloudRemoteConfigLoaderBase>& type);
};
