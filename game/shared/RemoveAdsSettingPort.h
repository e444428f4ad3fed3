#pragma once

#include "game/shared/GameFlowTypes.h"

// The game setting that removes interstitial adverts, kept by the game
// manager (names as GamePorts.h says).
class RemoveAdsSettingPort {
public:
    virtual ~RemoveAdsSettingPort() = default;

    virtual bool adsRemovedNow() const = 0;
    // Stores the setting and tells everything that shows it.
    virtual void SetSettingsValue(CheckBoxType type, int value) = 0;
};
