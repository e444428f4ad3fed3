#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/CancellationSource.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"

// The checker that tests the internet itself (through
// InternetConnectionCheckerTool), re-checks on a short period in real time
// and tells listeners when the answer changes.
class NetworkConnectivityChecker : public engine::Component, public IConnectivityChecker {
public:
    static void describe(engine::TypeBuilder<NetworkConnectivityChecker>& type);

    void start() override;
    void onDestroy() override;

    engine::Event<bool>& OnConnectionStatusChanged() override { return onConnectionStatusChanged; }
    // Starts the periodic check if it is not running.
    bool IsConnectionAvailable() override;
    // A forced check on a worker thread; blocks the caller until it ends
    // (at most about one time-out per address).
    bool IsConnectionAvailableInstant() override;
    engine::Task<bool>
    IsConnectionAvailableInstantAsync(engine::CancellationToken cancellationToken) override;

    // The periodic loop: one at a time; it ends when `_ct` is cancelled or
    // this component goes.
    engine::Task<void> StartAutomaticCheck(engine::CancellationToken _ct);
    bool AutomaticCheckStarted() const { return automaticCheckStarted; }

    // Authored
    bool startAutomaticCheckOnStart = true;
    int timeOut = 5000;
    float timeBetweenPositiveChecks = 5.0f;
    float timeBetweenNegativeChecks = 0.5f;

private:
    engine::Event<bool> onConnectionStatusChanged;
    bool automaticCheckStarted = false;
    // Made with the component, so a call before it starts (or after it is
    // destroyed) has a source to use.
    engine::CancellationSource mycts;
};
