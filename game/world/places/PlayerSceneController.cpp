/*
 * Places the player when a level starts and readies him for leaving it. StartPlayerInNewScene
 * takes hold of the player, moves him to the start point, sets his zone, resets the joystick,
 * turns the look camera and schedules UpdateController, which activates him. UpdateController
 * works only on the reference taken at the start, while PreparePlayerForChangeScene can fall back
 * to the static instance. Without a player each of these steps ends early; other missing parts are
 * logged and passed over.
 */
#include "game/world/places/PlayerSceneController.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/Joystick.h"
#include "game/shared/GamePorts.h"
#include "game/world/places/KartController.h"
#include "game/world/places/VanSceneBehaviour.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

engine::StaticInstance<PlayerSceneController> PlayerSceneController::instance;

void PlayerSceneController::describe(engine::TypeBuilder<PlayerSceneController>& type)
{
    type.field("startPosition", &PlayerSceneController::startPosition)
        .field("controller", &PlayerSceneController::controller)
        .field("startZone", &PlayerSceneController::startZone)
        .method("StartPlayerInNewScene", &PlayerSceneController::StartPlayerInNewScene)
        .method("UpdateController", &PlayerSceneController::UpdateController)
        .method("PreparePlayerForChangeScene", &PlayerSceneController::PreparePlayerForChangeScene);
}

void PlayerSceneController::awake()
{
    instance.claim(*this);
    GamePorts::current().placement.attach(*this, *this);
}

void PlayerSceneController::onDestroy()
{
    GamePorts::current().placement.detach(*this);
    instance.release(*this);
}

engine::Ref<engine::Object> PlayerSceneController::startPoint() const
{
    // The gameplay controller is asked first, then the game manager. With neither present the
    // scene counts as BARRIO, and the level's own start point is used.
    const GameScene scene = GamePlayController::instance ? GamePlayController::instance->scene
                            : GameManager::instance      ? GameManager::instance->CurrentScene()
                                                         : GameScene::BARRIO;
    if (scene == GameScene::BARRIO) {
        return startPosition;
    }
    // Every other level starts the player at its van.
    if (VanSceneBehaviour::instance && VanSceneBehaviour::instance->playerStartPosition) {
        return VanSceneBehaviour::instance->playerStartPosition;
    }
    engine::Log::warning("no van to start the player at; using the level's start point", object().path());
    return startPosition;
}

void PlayerSceneController::StartPlayerInNewScene()
{
    controller = PlayerController::instance.ref();
    if (!controller) {
        engine::Log::warning("no player to place in the level", object().path());
        return;
    }
    // Without a start point the player stays where he is, but the steps below still run.
    if (const engine::Ref<engine::Object> start = startPoint()) {
        const engine::Transform& point = start->transform();
        controller->transform().setPosition(point.position());
        controller->transform().setRotation(engine::math::lookRotation(point.forward()));
    } else {
        engine::Log::warning("the level has no start point for the player", object().path());
    }
    // Written even when startZone is empty, so no zone from the level before is left on the
    // player.
    controller->currentZone = startZone;
    if (Joystick::instance) {
        Joystick::instance->Reset();
    } else {
        engine::Log::warning("no joystick to reset", object().path());
    }
    turnLookCamera(*controller);
    // Found by the name given in describe, so the two strings must match.
    invoke("UpdateController", 0.1);
    engine::Log::info("player placed at the level's start", object().name());
}

void PlayerSceneController::turnLookCamera(PlayerController& player) const
{
    SimpleSmoothMouseLook* look = SimpleSmoothMouseLook::instance.get();
    if (!look) {
        engine::Log::warning("no look camera to turn at the start", object().path());
        return;
    }
    const engine::Vector3 angles = transform().eulerAngles();
    look->desiredX = angles.y;
    // Read back in 0..360: a pitch slightly up (say 350) is -10, not a
    // look straight down once clamped.
    look->desiredY = SimpleSmoothMouseLook::CheckAngle(angles.x);
    if (player.eyes) {
        look->transform().setPosition(player.eyes->transform().position());
    }
    // Built from the two values just stored, so the camera's rotation agrees with them: angles
    // read as pitch 350 and yaw 90 give (-10, 90, 0), without roll.
    look->transform().setRotation(engine::math::fromEuler({look->desiredY, look->desiredX, 0.0f}));
}

void PlayerSceneController::UpdateController()
{
    // The player may have gone during the delay, so the reference is tested again.
    if (!controller) {
        engine::Log::warning("the player left before the scene started", object().path());
        return;
    }
    // Activated first, so that the scene start runs on an active object.
    controller->object().setActive(true);
    controller->InitializeOnStartScene();
}

void PlayerSceneController::PreparePlayerForChangeScene()
{
    // The kart comes before OnFinalize, so he finishes the scene with the camera out of the kart
    // and his controls switched back.
    if (KartController::instance && KartController::instance->driving()) {
        KartController::instance->LeaveKart();
    }
    PlayerController* player = controller ? controller.get() : PlayerController::instance.get();
    if (!player) {
        engine::Log::warning("no player to finish the scene", object().path());
        return;
    }
    player->OnFinalize();
}
