#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/PlacementPort.h"

namespace engine {
class Object;
}
class PlayerController;

// A level's player placement: puts the player at the level's start point
// (in the first level) or at the van, turns the look camera to the
// placement's own angles and, a tenth of a second later, lets the player
// start the scene. Before the level closes it takes the player out of the
// kart and has him finish the scene. It is the gameplay controller's
// placement port while it lives.
class PlayerSceneController : public engine::Component, public PlacementPort {
public:
    static void describe(engine::TypeBuilder<PlayerSceneController>& type);
    static engine::StaticInstance<PlayerSceneController> instance;

    void awake() override;
    void onDestroy() override;

    void StartPlayerInNewScene() override;
    void UpdateController();
    void PreparePlayerForChangeScene() override;

    engine::Ref<engine::Object> startPosition;
    engine::Ref<PlayerController> controller;
    // The waypoint zone the player starts in.
    engine::Ref<engine::Component> startZone;

private:
    // Where this level starts the player; none when it cannot tell.
    engine::Ref<engine::Object> startPoint() const;
    void turnLookCamera(PlayerController& player) const;
};
