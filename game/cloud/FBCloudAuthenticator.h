#pragma once

#include <optional>
#include <string>

#include "game/cloud/CloudAuthenticatorBase.h"

// Anonymous sign-in through the cloud SDK (runtime.service<CloudSdk>()).
// A cancelled or failed sign-in is an error line (a failure's full text,
// then one "Inner exception: " line per inner error) and signs nobody in.
// Signing out signs the SDK out, lets its application go and forgets the
// user, so the player reads as signed out afterwards.
class FBCloudAuthenticator final : public CloudAuthenticatorBase {
public:
    static constexpr const char* kUndefinedId = "undefined";

    static void describe(engine::TypeBuilder<FBCloudAuthenticator>& type);

    void awake() override;
    void onDestroy() override;

    std::string ID() const override;
    bool Authenticated() const override { return authenticated && user_.has_value(); }
    // The signed-in user's id, none while nobody is signed in.
    const std::optional<std::string>& UserData() const { return user_; }

protected:
    engine::Task<bool> AuthenticateSDK() override;
    engine::Task<void> SignOutSDK() override;

private:
    std::optional<std::string> user_;
    bool authTaken_ = false;
    bool appHeld_ = false;
};
