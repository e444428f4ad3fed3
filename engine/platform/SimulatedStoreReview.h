#pragma once

#include <cstdint>

#include "engine/platform/StoreReview.h"

namespace engine {

// How the simulated review service answers; the review keys of store.json
// (see StoreSimulationSettings). Times are seconds of real time.
struct StoreReviewSimulationSettings {
    double delay = 0.5;
    bool requestSucceeds = true;
    std::string requestError = "review information unavailable";
    bool launchSucceeds = true;
    std::string launchError = "review flow could not start";
};

// The store's in-app review simulated: each answer comes after the delay
// (a zero delay in the next frame), and every call and answer is a log line
// ("store review: ...").
class SimulatedStoreReview final : public StoreReview {
public:
    explicit SimulatedStoreReview(StoreReviewSimulationSettings settings) : settings_(std::move(settings)) {}

    Task<StoreReviewRequest> requestReview() override;
    Task<std::optional<std::string>> launchReview(const StoreReviewInfo& info) override;

    // Scripting, for tests: a change applies to the calls made after it.
    StoreReviewSimulationSettings& settings() { return settings_; }
    int requests() const { return requests_; }
    int launches() const { return launches_; }

private:
    StoreReviewSimulationSettings settings_;
    std::uint64_t nextId_ = 0;
    int requests_ = 0;
    int launches_ = 0;
};

} // namespace engine
