#pragma once

#include "engine/core/EnumNames.h"

namespace engine {

// The kinds of full-screen advert a mediation service shows.
enum class AdvertKind { Interstitial, Rewarded, AppOpen };

template <>
struct EnumNames<AdvertKind> {
    static constexpr EnumName<AdvertKind> names[]{
        {AdvertKind::Interstitial, "interstitial"},
        {AdvertKind::Rewarded, "rewarded"},
        {AdvertKind::AppOpen, "app-open"},
    };
};

} // namespace engine
