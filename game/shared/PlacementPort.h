#pragma once

// The level's player placement: where the player starts in a level and how
// he is stopped before it closes (names as GamePorts.h says).
class PlacementPort {
public:
    virtual ~PlacementPort() = default;

    virtual void StartPlayerInNewScene() = 0;
    virtual void PreparePlayerForChangeScene() = 0;
};
