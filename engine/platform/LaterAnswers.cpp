/*
 * Queues callbacks with a due time and runs those that have come due from a platform-phase hook.
 */
#include "engine/platform/LaterAnswers.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

LaterAnswers::LaterAnswers(Runtime& runtime) : runtime_(runtime)
{
    platformHook_ = runtime_.addPhaseHook(FramePhase::Platform, [this] { deliverDue(); });
}

void LaterAnswers::after(double seconds, std::function<void()> answer)
{
    // Negative seconds count as zero; asking for 2 seconds at time 5 makes the answer due at 7.
    pending_.push_back({runtime_.time().unscaledTime() + std::max(0.0, seconds), runtime_.time().frameCount(),
                        nextOrder_++, std::move(answer)});
}

void LaterAnswers::deliverDue()
{
    const std::int64_t frame = runtime_.time().frameCount();
    const double time = runtime_.time().unscaledTime();
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (Pending& answer : pending_) {
        // The frame test holds back even a zero-second answer until a later frame.
        const bool isDue = answer.madeInFrame < frame && answer.due <= time;
        (isDue ? due : waiting).push_back(std::move(answer));
    }
    // Done before any answer runs, so one that calls after() adds to the new list, not to one
    // being walked.
    pending_ = std::move(waiting);
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& answer : due) {
        answer.answer();
    }
}

} // namespace engine
