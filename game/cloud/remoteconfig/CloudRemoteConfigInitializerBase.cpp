/*
 * Wraps a back end's InitializeSDK with a lifetime check, then logs and raises the readiness event
 * if it reported true.
 */
#include "game/cloud/remoteconfig/CloudRemoteConfigInitializerBase.h"

#include "engine/base/Log.h"
#include "engine/tasks/OperationCancelled.h"

void CloudRemoteConfigInitializerBase::describe(engine::TypeBuilder<CloudRemoteConfigInitializerBase>&) {}

engine::Task<bool> CloudRemoteConfigInitializerBase::Initialize()
{
    const engine::CancellationToken alive = ownerToken();
    const bool ready = co_await InitializeSDK();
    // Tested before the event is touched, since the event is a member and goes with the component.
    if (alive.isCancellationRequested()) {
        throw engine::OperationCancelled("the remote configuration went during its start-up");
    }
    if (ready) {
        engine::Log::info("CLOUD - REMOTE CONFIG - OnFetchAndActivateSuccessful", logName());
        onFetchAndActivateSuccessful_.raise();
    }
    co_return ready;
}
