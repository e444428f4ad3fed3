/*
 * Signs the player in anonymously and out again through the cloud SDK. AuthenticateSDK stores the
 * returned id in user_ and SignOutSDK clears it, while Authenticated needs both that id and the
 * authenticated flag. ID asks the SDK for its current user instead of reading user_, so the two
 * are separate sources.
 */
#include "game/cloud/FBCloudAuthenticator.h"

#include "engine/core/Runtime.h"
#include "engine/platform/CloudSdk.h"
#include "engine/platform/CloudSignInError.h"
#include "engine/tasks/OperationCancelled.h"
#include "game/cloud/CloudLogLines.h"

namespace {

engine::CloudSdk& sdk()
{
    return engine::Runtime::current()->service<engine::CloudSdk>();
}

} // namespace

void FBCloudAuthenticator::describe(engine::TypeBuilder<FBCloudAuthenticator>& type)
{
    type.base<CloudAuthenticatorBase>("CloudAuthenticatorBase");
}

void FBCloudAuthenticator::awake()
{
    authTaken_ = true;
    appHeld_ = true;
}

void FBCloudAuthenticator::onDestroy()
{
    authTaken_ = false;
}

std::string FBCloudAuthenticator::ID() const
{
    // After onDestroy has cleared authTaken_, the SDK is not asked and the answer is "undefined",
    // as it is when the SDK has no current user.
    if (authTaken_) {
        if (const std::optional<std::string> current = sdk().auth().currentUserId()) {
            return *current;
        }
    }
    return kUndefinedId;
}

engine::Task<bool> FBCloudAuthenticator::AuthenticateSDK()
{
    user_.reset();
    authTaken_ = true;
    // Taken before the await, as the component may be destroyed while the sign-in is pending.
    const engine::CancellationToken alive = ownerToken();
    std::optional<std::string> signedIn;
    try {
        signedIn = co_await sdk().auth().signInAnonymously();
    } catch (const engine::OperationCancelled&) {
        CloudLogLines::error(logger, "SignInAnonymouslyAsync was canceled.");
    } catch (const engine::CloudSignInError& failure) {
        CloudLogLines::error(logger, "SignInAnonymouslyAsync encountered an error: " + failure.fullText());
        for (const std::string& inner : failure.innerErrors()) {
            CloudLogLines::error(logger, "Inner exception: " + inner);
        }
    }
    // Throwing here keeps user_ from being written once the owner is gone; the caller gets a
    // cancellation, not false.
    if (alive.isCancellationRequested()) {
        throw engine::OperationCancelled("the authenticator went during the sign-in");
    }
    // After a caught error signedIn is still empty, so user_ stays empty and the answer is false.
    user_ = signedIn;
    co_return signedIn.has_value();
}

engine::Task<void> FBCloudAuthenticator::SignOutSDK()
{
    CloudLogLines::titled(logger, LoggerColor::BLUE, "Trying to log out", &object());
    // The first sign-out clears appHeld_, so a repeat skips the SDK and logs the red line, yet
    // still clears the user below.
    if (appHeld_) {
        if (authTaken_) {
            sdk().auth().signOut();
        }
        appHeld_ = false;
        CloudLogLines::titled(logger, LoggerColor::BLUE, "Disposed", &object());
    } else {
        CloudLogLines::titled(logger, LoggerColor::RED, sdk().app().name() + " app es NULL. Return",
                              &object());
    }
    user_.reset();
    authenticated = false;
    co_return;
}
