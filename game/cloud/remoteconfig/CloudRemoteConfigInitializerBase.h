#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/remoteconfig/ICloudRemoteConfigInitializer.h"

// Remote configuration's start-up over a back end's own step: when that step
// reports true, "CLOUD - REMOTE CONFIG - OnFetchAndActivateSuccessful" is
// logged and the readiness event raised, once per Initialize.
class CloudRemoteConfigInitializerBase : public engine::Component, public ICloudRemoteConfigInitializer {
public:
    static void describe(engine::TypeBuilder<CloudRemoteConfigInitializerBase>& type);

    engine::Event<>& OnFetchAndActivateSuccessfulEvent() override { return onFetchAndActivateSuccessful_; }
    engine::Task<bool> Initialize() override;

protected:
    virtual engine::Task<bool> InitializeSDK() = 0;

private:
    engine::Event<> onFetchAndActivateSuccessful_;
};
