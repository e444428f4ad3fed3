#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

// Whether the device can reach the internet, and when that changes.
class IConnectivityChecker {
public:
    virtual ~IConnectivityChecker() = default;

    // Raised on the main thread with the new status (true: connected).
    virtual engine::Event<bool>& OnConnectionStatusChanged() = 0;
    // The last known status, at once; false while none is known.
    virtual bool IsConnectionAvailable() = 0;
    // A fresh status; the caller waits for it.
    virtual bool IsConnectionAvailableInstant() = 0;
    // A fresh status, awaited.
    virtual engine::Task<bool>
    IsConnectionAvailableInstantAsync(engine::CancellationToken cancellationToken) = 0;
};
