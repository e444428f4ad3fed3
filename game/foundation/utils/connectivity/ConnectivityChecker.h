#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"

namespace engine {
class INetworkReachability;
}

// The light checker: it only reads the operating system's reachability
// flag, once a minute by default, in real time.
class ConnectivityChecker : public engine::Component, public IConnectivityChecker {
public:
    static void describe(engine::TypeBuilder<ConnectivityChecker>& type);

    void awake() override;

    engine::Event<bool>& OnConnectionStatusChanged() override { return onConnectionStatusChanged; }
    bool IsConnectionAvailable() override { return currentConnectionStatus; }
    bool IsConnectionAvailableInstant() override;
    // Already ended with the reachability now; the token is not used.
    engine::Task<bool>
    IsConnectionAvailableInstantAsync(engine::CancellationToken cancellationToken) override;

    // Authored
    float checkInterval = 60.0f;

private:
    // One notification a second after waking, then one per change.
    engine::Routine StatusRoutine();
    bool reachable() const;

    engine::Event<bool> onConnectionStatusChanged;
    bool currentConnectionStatus = false;
    std::shared_ptr<engine::INetworkReachability> network_;
};
