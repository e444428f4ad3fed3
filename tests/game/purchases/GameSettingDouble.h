#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Preferences.h"
#include "game/shared/GamePorts.h"

// The game manager's remove-ads setting as the game keeps it: stored under
// "removeads_enabled" and read back at once; records each write.
class GameSettingDouble : public engine::Component, public RemoveAdsSettingPort {
public:
    static void describe(engine::TypeBuilder<GameSettingDouble>&) {}

    void awake() override { GamePorts::current().removeAdsSetting.attach(*this, *this); }
    void onDestroy() override { GamePorts::current().removeAdsSetting.detach(*this); }

    bool adsRemovedNow() const override
    {
        return engine::Runtime::current()->preferences().getInt("removeads_enabled", 0) == 1;
    }
    void SetSettingsValue(CheckBoxType type, int value) override
    {
        if (type == CheckBoxType::REMOVE_ADS) {
            engine::Runtime::current()->preferences().setInt("removeads_enabled", value);
            writes.push_back(value);
        }
    }

    std::vector<int> writes;
};
