/*
 * Keeps a list of delayed calls by method name and fires those that are due when runPhase is
 * called. Both invoke forms go through schedule, which checks the method and stamps the call with
 * an order number; that number identifies the call from then on. An interval of 0 marks a single
 * call.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

void InvokeScheduler::invoke(Component& host, const std::string& method, double delay)
{
    schedule(host, method, delay, 0.0);
}

void InvokeScheduler::invokeRepeating(Component& host, const std::string& method, double delay,
                                      double interval)
{
    // Written as a negated comparison so that NaN is refused as well.
    if (!(interval > 0.0)) {
        Log::error("invokeRepeating '" + method + "' needs an interval above 0, got " +
                       std::to_string(interval),
                   host.logName());
        return;
    }
    schedule(host, method, delay, interval);
}

// Scheduling the same method twice keeps two separate calls, and cancel removes both.
bool InvokeScheduler::schedule(Component& host, const std::string& method, double delay, double interval)
{
    const MethodEntry* entry = host.type().findMethod(method);
    if (!entry || entry->argument != ArgumentKind::None) {
        Log::error("no method '" + method + "' without arguments to invoke on " + host.type().name,
                   host.logName());
        return false;
    }
    // A host already on its way out is refused without a log line, unlike an unknown method.
    if (host.destroyRequested()) {
        return false;
    }
    // A negative delay counts as none: the call still waits for a later phase.
    pending_.push_back(
        {nextOrder_++, &host, host.lifetime(), method, time_.time() + std::max(delay, 0.0), interval});
    return true;
}

void InvokeScheduler::cancel(const Component& host, const std::string& method)
{
    std::erase_if(pending_, [&](const Pending& call) { return call.host == &host && call.method == method; });
}

void InvokeScheduler::cancelAll(const Component& host)
{
    std::erase_if(pending_, [&](const Pending& call) { return call.host == &host; });
}

bool InvokeScheduler::isInvoking(const Component& host, const std::string& method) const
{
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& call) {
        return call.host == &host && call.method == method && !call.life.ended();
    });
}

bool InvokeScheduler::isInvoking(const Component& host) const
{
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& call) { return call.host == &host && !call.life.ended(); });
}

void InvokeScheduler::dropEnded()
{
    std::erase_if(pending_, [](const Pending& call) { return call.life.ended(); });
}

void InvokeScheduler::runPhase()
{
    dropEnded();
    const double now = time_.time();
    // Only calls scheduled before this phase began are considered, so a call
    // made from a delayed call waits for a later phase.
    const std::uint64_t phaseStart = nextOrder_;
    // Works on copies, because the methods called below may schedule or cancel and so change
    // pending_ during the loop.
    std::vector<Pending> due;
    for (const Pending& call : pending_) {
        if (call.order < phaseStart && call.due <= now) {
            due.push_back(call);
        }
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Pending& call : due) {
        // Looked up again by order number: a call cancelled by an earlier one in this phase is
        // gone and must not fire.
        const auto stillPending = std::find_if(pending_.begin(), pending_.end(),
                                               [&](const Pending& p) { return p.order == call.order; });
        if (stillPending == pending_.end() || call.life.ended()) {
            continue;
        }
        if (call.interval > 0.0) {
            // Counted from the due time, not from now, so late frames add no drift. A call due at
            // 1.0 with interval 0.5 that runs at 2.2 fires once, is next due at 1.5 and catches up
            // one call per phase.
            stillPending->due = call.due + call.interval;
        } else {
            // The list is updated before the method runs, so a single call no longer counts as
            // pending inside its own method, while a repeating one can cancel itself there. The
            // iterator may be invalid after the call.
            pending_.erase(stillPending);
        }
        call.host->invokeMethodGuarded(call.method);
    }
}

} // namespace engine
