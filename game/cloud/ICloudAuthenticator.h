#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

// The cloud sign-in service: whether the player is signed in, the cloud user
// id, sign-in and sign-out with their events.
class ICloudAuthenticator {
public:
    virtual ~ICloudAuthenticator() = default;

    virtual bool Authenticated() const = 0;
    virtual std::string ID() const = 0;
    virtual engine::Event<>& OnSignInSuccessEvent() = 0;
    virtual engine::Event<>& OnSignInFailureEvent() = 0;
    virtual engine::Event<>& OnBeforeSignOutEvent() = 0;
    virtual engine::Event<>& OnSignOutSuccessEvent() = 0;
    virtual engine::Task<bool> Authenticate() = 0;
    virtual engine::Task<void> SignOut() = 0;
};
