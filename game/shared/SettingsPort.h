#pragma once

#include "game/shared/GameFlowTypes.h"

// What the menu's windows read and write of the player's stored settings
// and the game mode, kept by the game manager (names as GamePorts.h says).
class SettingsPort {
public:
    virtual ~SettingsPort() = default;

    // The stored value of a check-box setting.
    virtual int settingsValueNow(CheckBoxType type) = 0;
    // Stores the setting and applies it.
    virtual void SetSettingsValue(CheckBoxType type, int value) = 0;
    virtual GameMode selectedGameModeNow() const = 0;
    // Chooses (and stores) the game mode.
    virtual void OnChangeSelectedGameMode(GameMode mode) = 0;
    // The mode's rule keys; none for a mode without a record.
    virtual const GameModeData* GetGameModeData(GameMode mode) const = 0;
};
