#include "game/world/player/SimpleSmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/PlayerInput.h"
#include "game/flow/GameManager.h"
#include "game/world/player/PlayerController.h"

engine::StaticInstance<SimpleSmoothMouseLook> SimpleSmoothMouseLook::instance{
    engine::InstancePolicy::NewcomerReplaces};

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
    if (!canLook) {
        return;
    }
    // Mouse movement and headless look scripts arrive as the frame's look
    // input; on the phone the look zone's drags feed DoOrbit directly.
    const glm::vec2 look = engine::Runtime::current()->service<engine::PlayerInput>().state().look;
    if (look != glm::vec2{0.0f}) {
        DoOrbit(look);
    }
    desiredY = std::clamp(desiredY, -88.0f, 88.0f);
    if (camTransform) {
        engine::Transform& cam = camTransform->transform();
        const float t = std::clamp(
            static_cast<float>(engine::Runtime::current()->time().smoothDelta()) * 30.0f, 0.0f, 1.0f);
        cam.setRotation(glm::slerp(cam.rotation(), engine::math::fromEuler({desiredY, desiredX, 0.0f}), t));
    }
    if (player) {
        player->transform().setRotation(engine::math::fromEuler({0.0f, desiredX, 0.0f}));
    }
}

void SimpleSmoothMouseLook::onDestroy()
{
    instance.release(*this);
}

void SimpleSmoothMouseLook::Initialize()
{
    const PlayerController* body = player ? player->getComponent<PlayerController>().get() : nullptr;
    if (body && body->eyes) {
        const engine::Transform& eyes = body->eyes->transform();
        transform().setPosition(eyes.position());
        transform().setRotation(engine::math::lookRotation(eyes.forward()));
    }
    if (player) {
        desiredX = std::fmod(player->transform().eulerAngles().y, 360.0f);
        if (desiredX < 0.0f) {
            desiredX += 360.0f;
        }
    }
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

void SimpleSmoothMouseLook::DoOrbit(const engine::Vector2& data)
{
    if (!canLook) {
        return;
    }
    desiredX += data.x * sensivityValue;
    // Pitch grows downward: dragging up looks up unless inverted.
    desiredY += (invertY ? data.y : -data.y) * sensivityValue;
}

void SimpleSmoothMouseLook::DoOrbitTo(const engine::Vector2& pointerPosition)
{
    if (canLook) {
        DoOrbit(pointerPosition - initialDragPosition);
    }
    initialDragPosition = pointerPosition;
}

void SimpleSmoothMouseLook::OnStartOrbit(const engine::Vector2& pointerPosition)
{
    initialDragPosition = pointerPosition;
    if (GameManager::instance && GameManager::instance->tutorialEnabled && !lookTutorialDone) {
        lookTutorialDone = true;
        invoke("OnLookAroundOnTutorial", 1.0);
    }
}

void SimpleSmoothMouseLook::OnLookAroundOnTutorial()
{
    // The tutorial's look-around step ends here once the tutorial
    // controller exists; the report is already timed by this call.
}

void SimpleSmoothMouseLook::OnEndAnimationAction(const engine::Transform& point)
{
    transform().setPosition(point.position());
    transform().setRotation(engine::math::lookRotation(point.forward()));
    const engine::Vector3 angles = transform().eulerAngles();
    desiredX = CheckAngle(angles.y);
    desiredY = CheckAngle(angles.x);
    world().keepAcrossLoads(object());
}

float SimpleSmoothMouseLook::CheckAngle(float value)
{
    const float shifted = value - 180.0f;
    return shifted > 0.0f ? shifted - 180.0f : shifted + 180.0f;
}

ENGINE_COMPONENT(SimpleSmoothMouseLook)
