#pragma once

#include <optional>
#include <string>

#include "engine/platform/AdvertValue.h"

// One advert display as the advert side keeps it: the placement and detail
// the requester gave, completed by the impression's revenue once the
// mediation service reports it. A text the requester or the service did not
// give is absent (a value without a currency gives the empty currency).
struct AdCachePlacementInfo {
    // The mediation platform every paid impression is reported through.
    static constexpr const char* kPlatform = "MAS";

    std::string placementName;
    std::optional<std::string> info;
    double revenue = 0.0;
    std::optional<std::string> revenuePrecision;
    std::optional<std::string> currency;
    std::optional<std::string> platform;

    // The record after a paid impression at `reportedPlacement`: with a value
    // and the same placement, the value's revenue, currency and precision
    // join the placement and the info; otherwise only the reported placement
    // is left. The platform is set either way.
    void CompletePaidImpression(const std::optional<engine::AdvertValue>& value,
                                const std::string& reportedPlacement);

    bool operator==(const AdCachePlacementInfo&) const = default;
};
