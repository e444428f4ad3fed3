#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

class IIAPService;

// The purchase service's next outcome, as a task: true when a purchase is
// processed, false when one fails, is cancelled or cannot start. Listens
// from construction to destruction only.
class PurchaseOutcomeWait {
public:
    explicit PurchaseOutcomeWait(std::shared_ptr<IIAPService> service);
    ~PurchaseOutcomeWait();
    PurchaseOutcomeWait(const PurchaseOutcomeWait&) = delete;
    PurchaseOutcomeWait& operator=(const PurchaseOutcomeWait&) = delete;

    engine::Task<bool> outcome() const { return result_.task(); }

private:
    std::shared_ptr<IIAPService> service_;
    engine::CompletionSource<bool> result_;
    engine::Subscription processed_;
    engine::Subscription failed_;
    engine::Subscription cancelled_;
    engine::Subscription startFailed_;
};
