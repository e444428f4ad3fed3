/*
 * Puts the player into the level's kart and takes him out again, with driving_ telling which of
 * the two may run. Getting in checks its references, hands the vehicle to the player and the
 * mounts to the look camera, then switches the controls and starts the noise routine. Getting out
 * brings the camera back first and the controls second; it is reached by a direct call, from
 * update when the enemy attacks and from the world's sceneClosing event. A second exit finds
 * driving_ already false and does nothing.
 */
#include "game/world/places/KartController.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Vehicle.h"
#include "game/flow/GameManager.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"
#include "game/world/player/CameraMoveAnimation.h"
#include "game/world/player/ItemRecordBinding.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/PositionText.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

engine::StaticInstance<KartController> KartController::instance;

void KartController::describe(engine::TypeBuilder<KartController>& type)
{
    type.base<InteractableItem>("InteractableItem")
        .field("camPosition", &KartController::camPosition)
        .field("playerPosition", &KartController::playerPosition)
        .field("child", &KartController::child)
        .field("car", &KartController::car)
        .field("nameKey", &KartController::nameKey)
        .field("interactionKey", &KartController::interactionKey)
        .method("EnterKart", &KartController::EnterKart)
        .method("LeaveKart", &KartController::LeaveKart)
        .method("OnStartControlling", &KartController::OnStartControlling)
        .method("OnStopControlling", &KartController::OnStopControlling)
        .routine("DoingNoise", &KartController::DoingNoise);
}

void KartController::awake()
{
    InteractableItem::awake();
    instance.claim(*this);
    // The handler captures this, so the subscription is given the component's lifetime. The scene
    // handle is ignored: whichever scene closes, a driving player is let out.
    world().sceneClosing.subscribe([this](const engine::SceneHandle&) { leaveBeforeSceneChange(); },
                                   lifetime());
}

void KartController::update()
{
    const EnemyPort* enemy = GamePorts::current().enemy.get();
    // Asked on each update, but LeaveKart clears driving_, so an attack that lasts many frames
    // lets him out and logs only once.
    if (driving_ && enemy && enemy->isAttackingNow()) {
        engine::Log::info("the enemy attacks: out of the kart", object().name());
        LeaveKart();
    }
}

void KartController::onDestroy()
{
    instance.release(*this);
}

void KartController::leaveBeforeSceneChange()
{
    if (driving_) {
        engine::Log::info("the level closes: out of the kart", object().name());
        LeaveKart();
    }
}

std::string KartController::localizedName() const
{
    return translated(nameKey);
}

std::string KartController::localizedInteractionName() const
{
    return translated(interactionKey);
}

void KartController::Interact()
{
    EnterKart();
}

KartMounts KartController::mounts() const
{
    // car->object() cannot be asked of an empty reference, so a missing vehicle gives an empty
    // first mount. LeaveKart can come here in that state, EnterKart cannot.
    return KartMounts{car ? engine::Ref<engine::Object>{car->object()} : engine::Ref<engine::Object>{},
                      playerPosition, camPosition};
}

void KartController::EnterKart()
{
    PlayerController* player = PlayerController::instance.get();
    SimpleSmoothMouseLook* look = SimpleSmoothMouseLook::instance.get();
    if (driving_) {
        return;
    }
    // Everything needed is tested before anything is changed, so a refused entry leaves the
    // player, the camera and driving_ as they were.
    if (!player || !look || !car || !playerPosition || !camPosition) {
        engine::Log::warning("the kart cannot be driven: it needs the player, the look camera, its vehicle, "
                             "seat and camera mount",
                             object().path());
        return;
    }
    player->car = car;
    player->onCar = true;
    look->StartKart(mounts());
    OnStartControlling();
    engine::Log::info("driving the kart from " + positionText(car->transform().position()), object().name());
}

void KartController::LeaveKart()
{
    if (!driving_) {
        return;
    }
    // A missing camera does not stop the exit: the controls, the noise and driving_ must still be
    // reset, or he would stay in the driving state.
    if (SimpleSmoothMouseLook* look = SimpleSmoothMouseLook::instance.get()) {
        look->LeaveKart(mounts());
    } else {
        engine::Log::warning("no look camera to bring out of the kart", object().path());
    }
    OnStopControlling();
    const engine::Vector3 at = car ? car->transform().position() : transform().position();
    engine::Log::info("out of the kart at " + positionText(at), object().name());
}

// The flag is turned round on its way: driving true switches the walk animation and the
// interaction off, false switches both on. Each is looked up on its own, so when one is missing
// the other is still switched.
void KartController::setPlayerControls(bool driving) const
{
    if (CameraMoveAnimation::instance) {
        CameraMoveAnimation::instance->SetAnimationState(!driving);
    } else {
        engine::Log::warning("no walk animation to switch", object().path());
    }
    // The player's own interaction, also before a scene start made it the
    // current one.
    const engine::Ref<PlayerInteraction> interaction =
        PlayerController::instance ? PlayerController::instance->getComponent<PlayerInteraction>()
                                   : PlayerInteraction::instance.ref();
    if (interaction) {
        interaction->canInteract = !driving;
    } else {
        engine::Log::warning("no player interaction to switch", object().path());
    }
}

void KartController::OnStartControlling()
{
    driving_ = true;
    setPlayerControls(true);
    if (child) {
        child->setActive(true);
    }
    // Started by the name describe registers and stopped by the same one, so the three strings
    // must stay alike.
    startRoutine("DoingNoise");
}

void KartController::OnStopControlling()
{
    // Cleared before the other steps, so a LeaveKart called during them returns at once.
    driving_ = false;
    stopRoutine("DoingNoise");
    if (child) {
        child->setActive(false);
    }
    if (PlayerController::instance) {
        PlayerController::instance->StopCar();
    } else {
        engine::Log::warning("no player to stop the kart", object().path());
    }
    setPlayerControls(false);
}

engine::Routine KartController::DoingNoise()
{
    // The loop has no exit of its own; OnStopControlling ends it. The game mode is read anew on
    // each pass.
    while (true) {
        const bool ghostMode =
            GameManager::instance && GameManager::instance->selectedGameMode == GameMode::GHOST;
        if (!ghostMode) {
            GameplayEvents::current().noiseMade.raise(
                NoiseMade{car ? car->transform().position() : transform().position(), 2.0f, ""});
        }
        // Waiting after the noise puts the passes at 0, 1, 2 and 3 seconds, so a drive of 3.5
        // seconds raises four noises.
        co_await engine::wait::seconds(1.0);
    }
}
