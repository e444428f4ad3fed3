/*
 * Connects a reaction to an optional connection checker when it starts and disconnects it when
 * destroyed, provided the checker still exists.
 */
#include "game/foundation/utils/connectivity/OnCheckConnection.h"

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

void OnCheckConnection::describe(engine::TypeBuilder<OnCheckConnection>& type)
{
    type.injectOptional(&OnCheckConnection::connectivityChecker);
}

void OnCheckConnection::start()
{
    if (!connectivityChecker) {
        return;
    }
    // The interface offers no lifetime, so it is taken from the concrete object if that has one.
    if (const auto* handled = dynamic_cast<const engine::Handled*>(connectivityChecker.get())) {
        checkerLife_ = handled->lifetime();
    }
    subscription_ = connectivityChecker->OnConnectionStatusChanged().subscribe(
        [this](bool status) { OnConnectionStatusChanged(status); }, lifetime());
}

void OnCheckConnection::onDestroy()
{
    // The shared pointer alone does not prove the checker is alive, so its lifetime is tested
    // before the call.
    if (connectivityChecker && subscription_.valid() && !checkerLife_.destroyed()) {
        connectivityChecker->OnConnectionStatusChanged().unsubscribe(subscription_);
    }
    subscription_ = {};
}
