#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {

// The cloud SDK's authentication service. The anonymous sign-in completes
// (possibly on a worker thread) with the signed-in user's id, fails with a
// CloudSignInError or ends cancelled (OperationCancelled).
class ICloudAuthSdk {
public:
    virtual ~ICloudAuthSdk() = default;

    virtual Task<std::string> signInAnonymously() = 0;
    // The signed-in user's id, none while nobody is signed in.
    virtual std::optional<std::string> currentUserId() const = 0;
    virtual void signOut() = 0;
};

} // namespace engine
