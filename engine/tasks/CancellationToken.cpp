#include "engine/tasks/CancellationToken.h"

#include "engine/base/Log.h"

#include <exception>
#include <string>

namespace engine {

CancellationRegistration CancellationToken::onCancel(std::function<void()> callback) const
{
    // std::stop_callback runs callbacks under noexcept: an escaping exception
    // would end the process, so it is logged here instead.
    auto guarded = [callback = std::move(callback)] {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::error(std::string("Cancellation callback failed: ") + error.what());
        } catch (...) {
            Log::error("Cancellation callback failed: unknown exception");
        }
    };
    return CancellationRegistration(std::make_unique<CancellationRegistration::Callback>(
        token_, std::function<void()>(std::move(guarded))));
}

} // namespace engine
