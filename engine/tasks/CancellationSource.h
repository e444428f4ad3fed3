#pragma once

#include "engine/tasks/CancellationToken.h"

#include <stop_token>

namespace engine {

// The owning side of a cancellation. Copies share one state, so whoever
// holds a copy (a component, a back end, a test) can cancel from outside.
class CancellationSource {
public:
    CancellationSource() = default;

    // Idempotent; the first call runs every registered onCancel callback
    // before returning. Waits that read the token see it at their next check.
    void cancel() { source_.request_stop(); }
    bool isCancellationRequested() const { return source_.stop_requested(); }

    CancellationToken token() const { return CancellationToken(source_.get_token()); }

private:
    std::stop_source source_;
};

} // namespace engine
