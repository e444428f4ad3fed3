#pragma once

#include <string>

// One advert placement as the displayers take it; the game fills only the
// placement's name and its info text.
struct AdCachePlacementInfo {
    std::string placementName;
    std::string info;
    double revenue = 0.0;
    std::string revenuePrecision;
    std::string currency;
    std::string platform;
};
