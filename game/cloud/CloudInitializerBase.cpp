/*
 * Drives the cloud start-up as a chain of routines: start launches StartUp, which waits, runs
 * SignIn and then raises one of the two outcome events. SignIn reports through a reference to a
 * flag that stays false on each early exit, so those paths lead to the failure event. The
 * authenticator's state after the attempt, not the value its task returned, decides success.
 */
#include "game/cloud/CloudInitializerBase.h"

#include "game/foundation/utils/logger/IBLogger.h"

#include <exception>
#include <string>

#include "engine/base/ExceptionText.h"
#include "engine/core/TaskBridge.h"
#include "game/cloud/CloudLogLines.h"
#include "game/foundation/utils/modules/Identifier.h"

void CloudInitializerBase::describe(engine::TypeBuilder<CloudInitializerBase>& type)
{
    type.inject(&CloudInitializerBase::cloudAuthenticator).injectOptional(&CloudInitializerBase::logger);
}

void CloudInitializerBase::awake()
{
    updateCloudOnExit_ = true;
    Identifier::Initialize();
}

void CloudInitializerBase::start()
{
    startRoutine(StartUp());
}

engine::Routine CloudInitializerBase::StartUp()
{
    co_await engine::wait::realtime(kStartDelaySeconds);
    bool signedIn = false;
    // The flag lives in this coroutine's frame, which is suspended but alive while SignIn runs, so
    // the reference stays valid.
    co_await SignIn(signedIn);
    (signedIn ? onSuccess_ : onFailed_).raise();
}

engine::Routine CloudInitializerBase::SignIn(bool& signedIn)
{
    const engine::Task<bool> sdkReady = InitializeSDK();
    co_await engine::wait::task(sdkReady);
    try {
        // A plain false ends here without a log line; an exception of the SDK step is rethrown by
        // result() and logged below.
        if (!sdkReady.result()) {
            co_return;
        }
    } catch (const std::exception& error) {
        CloudLogLines::error(logger, "CLOUD - the cloud SDK could not start: " + std::string(error.what()));
        co_return;
    }
    if (!cloudAuthenticator) {
        CloudLogLines::error(logger, "CLOUD - no authenticator is bound: nobody can sign in");
        co_return;
    }
    const engine::Task<bool> authenticated = cloudAuthenticator->Authenticate();
    co_await engine::wait::task(authenticated);
    try {
        // Called only to rethrow an exception of the sign-in; its bool is ignored.
        authenticated.result();
    } catch (const std::exception& error) {
        CloudLogLines::error(logger, "CLOUD - the sign-in failed: " + std::string(error.what()));
        co_return;
    }
    signedIn = cloudAuthenticator->Authenticated();
}
