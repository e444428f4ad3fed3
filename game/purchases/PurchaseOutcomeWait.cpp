/*
 * Merges four service events into one bool task: each handler holds a copy of the same completion
 * source and tries to settle it, so the first event decides the result. Create the wait before
 * asking for the purchase, or an outcome raised during that call is missed.
 */
#include "game/purchases/PurchaseOutcomeWait.h"

#include <string>

#include "game/purchases/IIAPService.h"

// The service must not be null, as it is used here without a test.
PurchaseOutcomeWait::PurchaseOutcomeWait(std::shared_ptr<IIAPService> service) : service_(std::move(service))
{
    // Copies share the one task, so the handlers hold no pointer to this wait.
    engine::CompletionSource<bool> result = result_;
    processed_ = service_->OnProcessPurchase().subscribe(
        [result](const engine::StoreProduct&) mutable { result.trySetResult(true); });
    failed_ = service_->OnFailedPurchase().subscribe(
        [result](const std::string&, engine::StorePurchaseFailure) mutable { result.trySetResult(false); });
    cancelled_ = service_->OnCancelledPurchase().subscribe(
        [result](const std::string&, engine::StorePurchaseFailure) mutable { result.trySetResult(false); });
    startFailed_ = service_->OnStartPurchaseFailed().subscribe(
        [result](const std::string&) mutable { result.trySetResult(false); });
}

PurchaseOutcomeWait::~PurchaseOutcomeWait()
{
    // The held service_ pointer keeps the events available until these calls are done.
    service_->OnProcessPurchase().unsubscribe(processed_);
    service_->OnFailedPurchase().unsubscribe(failed_);
    service_->OnCancelledPurchase().unsubscribe(cancelled_);
    service_->OnStartPurchaseFailed().unsubscribe(startFailed_);
}
