#pragma once

#include "game/shared/GameFlowTypes.h"

// What the interface reads of the run and the player's settings, kept by
// the game manager (names as GamePorts.h says).
class GameStatePort {
public:
    virtual ~GameStatePort() = default;

    virtual bool gameCompletedNow() const = 0;
    virtual bool tutorialEnabledNow() const = 0;
    // The interface transparency setting: 0 opaque, 1 fully transparent.
    virtual float interfaceTransparencyNow() const = 0;
    // The joystick size setting, a factor of its authored size.
    virtual float joystickSizeNow() const = 0;
    // The hint window's last tab, and choosing (and storing) another.
    virtual HintType selectedHintTypeNow() const = 0;
    virtual void OnChangeSelectedHintType(HintType type) = 0;
};

// What the interface asks of the level being played.
class GameplayPort {
public:
    virtual ~GameplayPort() = default;

    // The fog for a cutscene (with its start and end) or for play.
    virtual void UpdateFog(bool forCutScene, float start, float end) = 0;
};
