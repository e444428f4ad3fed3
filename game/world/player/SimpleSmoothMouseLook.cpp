/*
 * Turns look input into a wanted yaw and pitch, desiredX and desiredY, and eases the camera toward
 * them. Drags reach DoOrbit directly or through DoOrbitTo, and the frame's look input reaches it
 * from lateUpdate, which then turns camTransform and the player's body. The canLook flag gates
 * both ends, so the fixed views (hiding place, enemy's attack, kart) switch it off before they
 * place the camera. On the way back to free look, placeAtEyes or OnEndAnimationAction sets the
 * wanted angles from the new pose; otherwise the next lateUpdate would swing the view back to the
 * old ones.
 */
#include "game/world/player/SimpleSmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/flow/GameManager.h"
#include "game/shared/GamePorts.h"
#include "game/shared/TutorialPort.h"
#include "game/world/player/HidingSpot.h"
#include "game/world/player/PlayerController.h"

engine::StaticInstance<SimpleSmoothMouseLook> SimpleSmoothMouseLook::instance{
    engine::InstancePolicy::NewcomerReplaces};

// noteLookForTutorial invokes OnLookAroundOnTutorial by the string registered here, so the two
// spellings must agree.
void SimpleSmoothMouseLook::describe(engine::TypeBuilder<SimpleSmoothMouseLook>& type)
{
    type.field("sensivityValue", &SimpleSmoothMouseLook::sensivityValue)
        .field("player", &SimpleSmoothMouseLook::player)
        .field("camTransform", &SimpleSmoothMouseLook::camTransform)
        .field("desiredX", &SimpleSmoothMouseLook::desiredX)
        .field("desiredY", &SimpleSmoothMouseLook::desiredY)
        .field("canLook", &SimpleSmoothMouseLook::canLook)
        .field("invertY", &SimpleSmoothMouseLook::invertY)
        .method("Initialize", &SimpleSmoothMouseLook::Initialize)
        .method("UpdateSensibility", &SimpleSmoothMouseLook::UpdateSensibility)
        .method("StartCamera", &SimpleSmoothMouseLook::StartCamera)
        .method("OnLookAroundOnTutorial", &SimpleSmoothMouseLook::OnLookAroundOnTutorial);
}

void SimpleSmoothMouseLook::awake()
{
    instance.claim(*this);
    GamePorts::current().look.attach(*this, *this);
    // Only a root object is kept across loads by itself; a camera under a parent is left to that
    // parent.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void SimpleSmoothMouseLook::start()
{
    engine::Runtime::current()->time().setTargetFrameRate(60);
    if (object().childCount() > 0) {
        mCam = engine::Ref<engine::Object>{object().child(0)};
    }
    UpdateSensibility();
}

void SimpleSmoothMouseLook::lateUpdate()
{
    // With looking off nothing below runs, so a pose set by a fixed view stays until canLook is
    // true again.
    if (!canLook) {
        return;
    }
    // Mouse movement and headless look scripts arrive as the frame's look
    // input; on the phone the look zone's drags feed DoOrbit directly. With
    // the desktop axes the look input counts as the mouse axes, which turn
    // kMouseAxisFactor times as far.
    const glm::vec2 look = engine::Runtime::current()->service<engine::PlayerInput>().state().look;
    if (look != glm::vec2{0.0f}) {
        // The mouse stands in for the drag: its first look counts for the
        // tutorial as a drag's start does.
        noteLookForTutorial();
        // DoOrbit still applies the sensitivity: a mouse axis of 2 becomes 50 and, at the default
        // 0.25, turns 12.5 degrees.
        DoOrbit(desktopAxes() ? look * kMouseAxisFactor : look);
    }
    // Stops short of straight up and straight down, where the view would tip over backwards. The
    // yaw has no limit and may run past 360.
    desiredY = std::clamp(desiredY, -88.0f, 88.0f);
    if (camTransform) {
        engine::Transform& cam = camTransform->transform();
        // The share of the remaining turn made this frame: at 60 frames a second 1/60 * 30 = 0.5,
        // so half of it. A frame of 1/30 second or longer reaches the wanted angles at once.
        const float t = std::clamp(
            static_cast<float>(engine::Runtime::current()->time().smoothDelta()) * 30.0f, 0.0f, 1.0f);
        cam.setRotation(glm::slerp(cam.rotation(), engine::math::fromEuler({desiredY, desiredX, 0.0f}), t));
    }
    // The body takes the yaw without smoothing and never the pitch, so it stays upright while the
    // camera catches up.
    if (player) {
        player->transform().setRotation(engine::math::fromEuler({0.0f, desiredX, 0.0f}));
    }
}

bool SimpleSmoothMouseLook::desktopAxes() const
{
    // The linked player's controller decides; the global one stands in when there is no link or it
    // has no controller. With neither, the look input counts as plain drags.
    const PlayerController* body = player ? player->getComponent<PlayerController>().get() : nullptr;
    if (!body) {
        body = PlayerController::instance.get();
    }
    return body && !body->mobileInput;
}

void SimpleSmoothMouseLook::onDestroy()
{
    GamePorts::current().look.detach(*this);
    instance.release(*this);
}

void SimpleSmoothMouseLook::Initialize()
{
    // Puts the camera at the player's eyes and adopts the body's yaw, so that play begins facing
    // the way the player stands. The wanted pitch is left as it was.
    const PlayerController* body = player ? player->getComponent<PlayerController>().get() : nullptr;
    if (body && body->eyes) {
        const engine::Transform& eyes = body->eyes->transform();
        transform().setPosition(eyes.position());
        transform().setRotation(engine::math::lookRotation(eyes.forward()));
    }
    if (player) {
        desiredX = std::fmod(player->transform().eulerAngles().y, 360.0f);
        // fmod keeps the sign of its input, so a yaw of -30 stays -30 and becomes 330 here.
        if (desiredX < 0.0f) {
            desiredX += 360.0f;
        }
    }
    // Set outright rather than eased, so the first frame does not show the camera swinging into
    // place.
    if (camTransform) {
        camTransform->transform().setRotation(engine::math::fromEuler({desiredY, desiredX, 0.0f}));
    }
}

void SimpleSmoothMouseLook::UpdateSensibility()
{
    if (GameManager::instance) {
        sensivityValue = GameManager::instance->sensibility;
    }
}

void SimpleSmoothMouseLook::StartCamera()
{
    canLook = true;
}

// Switches the object on first, then aligns the camera with the player, and only then accepts
// input.
void SimpleSmoothMouseLook::ReadyLook()
{
    object().setActive(true);
    Initialize();
    StartCamera();
}

void SimpleSmoothMouseLook::SwitchOffLook()
{
    object().setActive(false);
    // The run is over: the next run's tutorial hears its first look again.
    lookTutorialDone = false;
}

void SimpleSmoothMouseLook::DoOrbit(const engine::Vector2& data)
{
    if (!canLook) {
        return;
    }
    // A drag of 40 at the default sensitivity of 0.25 adds 10 degrees. Only the wanted angles
    // change here; lateUpdate does the turning and limits the pitch.
    desiredX += data.x * sensivityValue;
    // Pitch grows downward: dragging up looks up unless inverted.
    desiredY += (invertY ? data.y : -data.y) * sensivityValue;
}

void SimpleSmoothMouseLook::DoOrbitTo(const engine::Vector2& pointerPosition)
{
    if (canLook) {
        DoOrbit(pointerPosition - initialDragPosition);
    }
    // Recorded even while looking is off; otherwise the first drag after it comes back would apply
    // all the movement made in between as one jump.
    initialDragPosition = pointerPosition;
}

void SimpleSmoothMouseLook::OnStartOrbit(const engine::Vector2& pointerPosition)
{
    // Without a fresh start point, the first DoOrbitTo would measure from where the previous drag
    // ended.
    initialDragPosition = pointerPosition;
    noteLookForTutorial();
}

void SimpleSmoothMouseLook::noteLookForTutorial()
{
    if (GameManager::instance && GameManager::instance->tutorialEnabled && !lookTutorialDone) {
        // Set before the delayed call, so later looks in the same run do not queue another one.
        // SwitchOffLook clears it.
        lookTutorialDone = true;
        invoke("OnLookAroundOnTutorial", 1.0);
    }
}

void SimpleSmoothMouseLook::OnLookAroundOnTutorial()
{
    endTutorialStepIfCurrent(TutorialStepName::LOOK_AROUND);
}

namespace {

float yawOf(const engine::Transform& transform)
{
    return transform.eulerAngles().y;
}

// The camera object at a mount: its position and where it looks.
void takePose(engine::Transform& camera, const engine::Transform& mount)
{
    camera.setPosition(mount.position());
    camera.setRotation(engine::math::lookRotation(mount.forward()));
}

// The kart carries the player as a child: its own colliders must not meet
// any of his (they would push it along for ever), while he rides.
void setRiding(engine::Object& vehicle, engine::Object& rider, bool riding)
{
    // The engine ignores collisions pair by pair, so each collider on the vehicle object is
    // matched with each one under the rider: 2 and 3 make 6 calls. Passing false for the same two
    // objects restores those pairs.
    engine::Physics& physics = engine::Runtime::current()->service<engine::Physics>();
    for (const engine::Ref<engine::Collider>& own : vehicle.getComponents<engine::Collider>()) {
        for (const engine::Ref<engine::Collider>& carried :
             rider.getComponentsInChildren<engine::Collider>(true)) {
            physics.ignoreCollision(*own, *carried, riding);
        }
    }
}

} // namespace

void SimpleSmoothMouseLook::OnEnterHiddingPlace(const HidingSpot& place)
{
    canLook = false;
    if (place.camPosition) {
        takePose(transform(), place.camPosition->transform());
    } else {
        engine::Log::warning("the hiding place has no camera point", place.object().path());
    }
}

void SimpleSmoothMouseLook::OnExitHiddingPlace(const HidingSpot& place)
{
    // The player moves before placeAtEyes runs, because that reads the position of his eyes. A
    // missing player is passed over silently; only a missing exit point is logged.
    if (player && place.enemiePositionToDiscover) {
        player->transform().setPosition(place.enemiePositionToDiscover->transform().position());
    } else if (!place.enemiePositionToDiscover) {
        engine::Log::warning("the hiding place has no way out", place.object().path());
    }
    placeAtEyes(transform().forward());
    canLook = true;
}

void SimpleSmoothMouseLook::placeAtEyes(const engine::Vector3& forward)
{
    const PlayerController* body = player ? player->getComponent<PlayerController>().get() : nullptr;
    if (body && body->eyes) {
        transform().setPosition(body->eyes->transform().position());
    }
    transform().setRotation(engine::math::lookRotation(forward));
    // Taking the yaw from the new pose keeps lateUpdate from turning away from it. The pitch
    // becomes 0, so a tilted `forward` is levelled out over the next frames.
    desiredX = yawOf(transform());
    desiredY = 0.0f;
}

void SimpleSmoothMouseLook::LookVuz()
{
    // Comes before the enemy check, so looking is off even when there is nobody to look at.
    canLook = false;
    EnemyPort* enemy = GamePorts::current().enemy.get();
    if (!enemy) {
        engine::Log::warning("no enemy to look at", object().name());
        return;
    }
    transform().lookAt(enemy->eyesPositionNow());
    // The body gets the yaw alone, so it does not lean when the enemy's eyes are higher or lower.
    if (player) {
        player->transform().setRotation(engine::math::fromEuler({0.0f, yawOf(transform()), 0.0f}));
    }
}

void SimpleSmoothMouseLook::StartKart(const KartMounts& kart)
{
    // All three mounts are checked before anything changes, so an incomplete kart leaves player
    // and camera as they were.
    if (!kart.vehicle || !kart.playerPosition || !kart.camPosition) {
        engine::Log::warning("the kart lacks its vehicle, seat or camera mount", object().name());
        return;
    }
    canLook = false;
    if (player) {
        setRiding(*kart.vehicle, *player, true);
        player->setParent(kart.vehicle.get());
        if (engine::Ref<engine::CharacterController> mover =
                player->getComponent<engine::CharacterController>()) {
            // While he rides, the kart moves him as its child; LeaveKart switches his own mover on
            // again.
            mover->setEnabled(false);
        }
        player->transform().setPosition(kart.playerPosition->transform().position() + engine::math::up);
        player->transform().setLocalRotation(engine::math::identity());
    }
    // Zero local position and rotation put the camera exactly on the mount, and it follows the
    // kart from there.
    object().setParent(kart.camPosition.get(), false);
    transform().setLocalPosition(engine::Vector3{0.0f});
    transform().setLocalRotation(engine::math::identity());
}

void SimpleSmoothMouseLook::LeaveKart(const KartMounts& kart)
{
    canLook = true;
    if (player) {
        if (engine::Ref<PlayerController> body = player->getComponent<PlayerController>()) {
            body->onCar = false;
        }
        player->setParent(nullptr);
        if (kart.playerPosition) {
            player->transform().setPosition(kart.playerPosition->transform().position() + engine::math::up);
        }
        if (engine::Ref<engine::CharacterController> mover =
                player->getComponent<engine::CharacterController>()) {
            mover->setEnabled(true);
        }
        // Riding made the player a child of the kart. Now that he is a root object again, he is
        // marked to survive loads, as is the camera below.
        world().keepAcrossLoads(*player);
        if (kart.vehicle) {
            setRiding(*kart.vehicle, *player, false);
        }
    }
    object().setParent(nullptr);
    world().keepAcrossLoads(object());
    // Runs after the player has left the seat, so the eyes are read at their final place. The view
    // faces the way the kart points.
    placeAtEyes(kart.vehicle ? kart.vehicle->transform().forward() : transform().forward());
}

void SimpleSmoothMouseLook::OnEndAnimationAction(const engine::Transform& point)
{
    transform().setPosition(point.position());
    transform().setRotation(engine::math::lookRotation(point.forward()));
    const engine::Vector3 angles = transform().eulerAngles();
    // The pitch needs the signed form: a view 10 degrees up reads as 350, which lateUpdate would
    // clamp to 88, nearly straight down. CheckAngle makes it -10.
    desiredX = CheckAngle(angles.y);
    desiredY = CheckAngle(angles.x);
    world().keepAcrossLoads(object());
}

// Angles up to 180 come back unchanged and larger ones lose 360: 90 gives -90 + 180 = 90, 270
// gives 90 - 180 = -90, and 180 stays 180.
float SimpleSmoothMouseLook::CheckAngle(float value)
{
    const float shifted = value - 180.0f;
    return shifted > 0.0f ? shifted - 180.0f : shifted + 180.0f;
}
