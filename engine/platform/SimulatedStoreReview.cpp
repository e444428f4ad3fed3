/*
 * Answers review calls from scripted settings: each coroutine counts and logs the call, waits in
 * unscaled time, then returns success or the configured error text.
 */
#include "engine/platform/SimulatedStoreReview.h"

#include "engine/base/Log.h"
#include "engine/tasks/Waits.h"

namespace engine {

Task<StoreReviewRequest> SimulatedStoreReview::requestReview()
{
    ++requests_;
    Log::info("store review: review requested");
    // Copied before the wait: a test may change the settings meanwhile.
    const StoreReviewSimulationSettings answer = settings_;
    // Taken before the wait, so overlapping requests get different ids. The first is 1, and a
    // failed request uses one up too.
    const std::uint64_t id = ++nextId_;
    co_await delay(answer.delay, Clock::Unscaled);
    if (!answer.requestSucceeds) {
        Log::info("store review: request failed (" + answer.requestError + ")");
        co_return StoreReviewRequest{std::nullopt, answer.requestError};
    }
    Log::info("store review: review " + std::to_string(id) + " prepared");
    co_return StoreReviewRequest{StoreReviewInfo{id}, {}};
}

Task<std::optional<std::string>> SimulatedStoreReview::launchReview(const StoreReviewInfo& info)
{
    ++launches_;
    // `info` is a reference, so it is read before the wait and not after it.
    Log::info("store review: review " + std::to_string(info.id) + " launched");
    const StoreReviewSimulationSettings answer = settings_;
    co_await delay(answer.delay, Clock::Unscaled);
    if (!answer.launchSucceeds) {
        Log::info("store review: launch failed (" + answer.launchError + ")");
        co_return answer.launchError;
    }
    Log::info("store review: review flow ended");
    co_return std::nullopt;
}

} // namespace engine
