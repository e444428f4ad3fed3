#include "game/foundation/utils/connectivity/ConnectivityChecker.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/PlatformServices.h"

namespace {

engine::Task<bool> completed(bool value)
{
    co_return value;
}

} // namespace

void ConnectivityChecker::describe(engine::TypeBuilder<ConnectivityChecker>& type)
{
    type.field("checkInterval", &ConnectivityChecker::checkInterval);
}

void ConnectivityChecker::awake()
{
    network_ = engine::Runtime::current()->service<engine::PlatformServices>().networkHandle();
    currentConnectionStatus = reachable();
    startRoutine(StatusRoutine());
}

bool ConnectivityChecker::reachable() const
{
    const engine::NetworkReachability now = network_->reachability();
    return now == engine::NetworkReachability::Carrier || now == engine::NetworkReachability::LocalNetwork;
}

bool ConnectivityChecker::IsConnectionAvailableInstant()
{
    return reachable();
}

engine::Task<bool> ConnectivityChecker::IsConnectionAvailableInstantAsync(engine::CancellationToken)
{
    return completed(reachable());
}

engine::Routine ConnectivityChecker::StatusRoutine()
{
    co_await engine::wait::realtime(1.0);
    onConnectionStatusChanged.raise(currentConnectionStatus);
    for (;;) {
        co_await engine::wait::realtime(checkInterval);
        const bool now = reachable();
        if (now != currentConnectionStatus) {
            onConnectionStatusChanged.raise(now);
        }
        currentConnectionStatus = now;
    }
}
