#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/ICloudAuthenticator.h"
#include "game/cloud/ICloudInitializer.h"

class IBLogger;

// The cloud start-up, once per instance: 200 ms of real time after the
// component starts, the back end's own step, then (when that worked) the
// sign-in; the success event follows when the player is signed in, the
// failure event otherwise. An exception of either step is logged and ends
// in the failure event, so no listener waits for ever. Nothing is retried.
class CloudInitializerBase : public engine::Component, public ICloudInitializer {
public:
    static constexpr double kStartDelaySeconds = 0.2;

    static void describe(engine::TypeBuilder<CloudInitializerBase>& type);

    engine::Event<>& OnInitializeCloudSuccessEvent() override { return onSuccess_; }
    engine::Event<>& OnInitializeCloudFailedEvent() override { return onFailed_; }
    bool UpdateCloudOnExit() const override { return updateCloudOnExit_; }
    void SetUpdateCloudOnExit(bool update) override { updateCloudOnExit_ = update; }

    void awake() override;
    void start() override;

    // True while the back end's dependency check runs.
    bool checkingDependencies = false;
    std::shared_ptr<ICloudAuthenticator> cloudAuthenticator;
    std::shared_ptr<IBLogger> logger;

protected:
    virtual engine::Task<bool> InitializeSDK() = 0;

private:
    engine::Routine StartUp();
    // The SDK step and the sign-in; true when the player ends signed in.
    engine::Routine SignIn(bool& signedIn);

    engine::Event<> onSuccess_;
    engine::Event<> onFailed_;
    bool updateCloudOnExit_ = false;
};
