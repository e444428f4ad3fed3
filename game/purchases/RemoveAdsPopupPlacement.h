#pragma once

#include <string>

#include "engine/core/FieldReader.h"

// One moment of play at which the remove-ads offer may appear: switched on
// and off by remote configuration, shown once or whenever the shared
// interval allows.
struct RemoveAdsPopupPlacement {
    int ID = 0;
    // For authors only.
    std::string description;
    bool enabled = false;
    // Booked for good once shown, unless it can repeat.
    bool displayed = false;
    bool canRepeat = false;
};

// Authored as {"ID": 0, "description": "...", "enabled": true, "canRepeat": false}.
template <>
struct engine::FieldCodec<RemoveAdsPopupPlacement> {
    static void assign(RemoveAdsPopupPlacement& target, const Json& value, FieldReader& reader);
};
