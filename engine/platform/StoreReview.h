#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {

// What the store prepared for one review flow; a launch uses it up.
struct StoreReviewInfo {
    std::uint64_t id = 0;
};

// The answer to a review request: the prepared information, or the store's
// error.
struct StoreReviewRequest {
    std::optional<StoreReviewInfo> info;
    std::string error;
};

// The store's in-app review: prepare a review flow, then launch it. Every
// answer comes later, on the main thread, never inside the call.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual Task<StoreReviewRequest> requestReview() = 0;
    // Shows the review flow: nothing, or the store's error.
    virtual Task<std::optional<std::string>> launchReview(const StoreReviewInfo& info) = 0;
};

} // namespace engine
