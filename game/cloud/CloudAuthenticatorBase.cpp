/*
 * Wraps the back end's sign-in and sign-out steps in the flag and the events that listeners rely
 * on.
 */
#include "game/cloud/CloudAuthenticatorBase.h"

#include "game/foundation/utils/logger/IBLogger.h"

#include "engine/tasks/OperationCancelled.h"

void CloudAuthenticatorBase::describe(engine::TypeBuilder<CloudAuthenticatorBase>& type)
{
    type.injectOptional(&CloudAuthenticatorBase::logger);
}

engine::Task<bool> CloudAuthenticatorBase::Authenticate()
{
    // Taken before the first co_await, since the component may be destroyed while the back end
    // works; the token lives in the coroutine's frame and can still be asked when the members are
    // gone.
    const engine::CancellationToken alive = ownerToken();
    const bool signedIn = co_await AuthenticateSDK();
    if (alive.isCancellationRequested()) {
        throw engine::OperationCancelled("the authenticator went during the sign-in");
    }
    if (signedIn) {
        // Set before the event, so a listener that asks Authenticated() already gets true.
        authenticated = true;
        onSignInSuccess_.raise();
        co_return true;
    }
    onSignInFailure_.raise();
    co_return false;
}

engine::Task<void> CloudAuthenticatorBase::SignOut()
{
    if (!Authenticated()) {
        co_return;
    }
    const engine::CancellationToken alive = ownerToken();
    onBeforeSignOut_.raise();
    co_await SignOutSDK();
    if (alive.isCancellationRequested()) {
        throw engine::OperationCancelled("the authenticator went during the sign-out");
    }
    onSignOutSuccess_.raise();
}
