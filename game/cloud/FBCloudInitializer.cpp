/*
 * Runs the SDK's dependency check, records in app_ whether it passed and hands the SDK the
 * authored log level. The checkingDependencies flag is raised before the check and lowered once
 * its result has been handled.
 */
#include "game/cloud/FBCloudInitializer.h"

#include "engine/core/Runtime.h"
#include "engine/platform/CloudSdk.h"
#include "engine/tasks/OperationCancelled.h"
#include "game/cloud/CloudLogLines.h"

void FBCloudInitializer::describe(engine::TypeBuilder<FBCloudInitializer>& type)
{
    type.base<CloudInitializerBase>("CloudInitializerBase").field("logLevel", &FBCloudInitializer::logLevel);
}

engine::Task<bool> FBCloudInitializer::InitializeSDK()
{
    // Held in the coroutine's own frame, so it can be tested after the await before any member is
    // touched.
    const engine::CancellationToken alive = ownerToken();
    engine::ICloudAppSdk& sdk = engine::Runtime::current()->service<engine::CloudSdk>().app();
    checkingDependencies = true;
    CloudLogLines::titled(logger, LoggerColor::BLUE, "Checking " + sdk.name() + " dependencies...",
                          &object());
    const engine::CloudDependencyStatus status = co_await sdk.checkAndFixDependencies();
    if (alive.isCancellationRequested()) {
        throw engine::OperationCancelled("the cloud initializer went during the dependency check");
    }
    // Only Available counts as ready; any other status is logged by name and leaves app_ as it
    // was.
    const bool ready = status == engine::CloudDependencyStatus::Available;
    if (ready) {
        CloudLogLines::titled(logger, LoggerColor::GREEN, sdk.name() + " is ready to use.", &object());
        app_ = true;
    } else {
        CloudLogLines::error(logger, "Could not resolve all " + sdk.name() +
                                         " dependencies: " + engine::cloudDependencyStatusName(status));
    }
    checkingDependencies = false;
    // Applied whether or not the check passed.
    sdk.setLogLevel(logLevel);
    co_return ready;
}
