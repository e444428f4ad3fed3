#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/monetization/AdCachePlacementInfo.h"

// Shows adverts of one kind at a named placement: whether one may show now,
// showing it (the task's answer depends on the kind), and the notices of a
// request about to show and of a refusal.
class IAdsDisplayer {
public:
    virtual ~IAdsDisplayer() = default;

    // The placement of the last request; absent before the first.
    virtual std::optional<std::string> LastDisplayedPlacement() const = 0;
    // Raised with the placement just before an advert is asked to show.
    virtual engine::Event<std::string>& OnDisplayAdEvent() = 0;
    // Raised with the placement and the reason ("NotCached", "TooSoon")
    // when CanDisplayAd refuses.
    virtual engine::Event<std::string, std::string>& OnDisplayAdAttemptEvent() = 0;

    virtual engine::Task<bool> DisplayAd(const std::string& placementName, bool ignoreAdsRemoved) = 0;
    virtual engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo,
                                         bool ignoreAdsRemoved) = 0;
    // Keeps the placement as the last one and raises OnDisplayAdEvent.
    virtual void BeforeDisplayAd(const std::string& placementName) = 0;
    virtual bool CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved) = 0;
};
