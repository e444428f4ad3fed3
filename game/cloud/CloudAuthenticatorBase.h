#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/cloud/ICloudAuthenticator.h"

class IBLogger;

// Sign-in and sign-out over a back end's own steps: a sign-in that the back
// end accepts marks the player signed in and raises the success event, one
// it refuses raises the failure event; a sign-out of a signed-in player is
// announced before and after the back end's step, and does nothing else.
class CloudAuthenticatorBase : public engine::Component, public ICloudAuthenticator {
public:
    static void describe(engine::TypeBuilder<CloudAuthenticatorBase>& type);

    bool Authenticated() const override { return authenticated; }
    engine::Event<>& OnSignInSuccessEvent() override { return onSignInSuccess_; }
    engine::Event<>& OnSignInFailureEvent() override { return onSignInFailure_; }
    engine::Event<>& OnBeforeSignOutEvent() override { return onBeforeSignOut_; }
    engine::Event<>& OnSignOutSuccessEvent() override { return onSignOutSuccess_; }
    engine::Task<bool> Authenticate() override;
    engine::Task<void> SignOut() override;

    std::shared_ptr<IBLogger> logger;

protected:
    virtual engine::Task<bool> AuthenticateSDK() = 0;
    virtual engine::Task<void> SignOutSDK() = 0;

    bool authenticated = false;

private:
    engine::Event<> onSignInSuccess_;
    engine::Event<> onSignInFailure_;
    engine::Event<> onBeforeSignOut_;
    engine::Event<> onSignOutSuccess_;
};
