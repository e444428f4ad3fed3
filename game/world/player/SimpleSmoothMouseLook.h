#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/PlayerPorts.h"

class HidingSpot;

// Where a kart holds the player and the camera while he drives: the
// vehicle the player rides in, the seat (he sits 1 unit above it) and the
// camera mount.
struct KartMounts {
    engine::Ref<engine::Object> vehicle;
    engine::Ref<engine::Object> playerPosition;
    engine::Ref<engine::Object> camPosition;
};

// The look camera: keeps a wanted yaw and pitch fed by drags (or the
// frame's look input), turns the camera smoothly toward them after all
// updates and turns the player's body to the same yaw. One look camera
// lives for the run: kept across loads, a newer one replaces an older one.
// It is the game's look port while it lives.
class SimpleSmoothMouseLook : public engine::Component, public LookPort {
public:
    static void describe(engine::TypeBuilder<SimpleSmoothMouseLook>& type);
    static engine::StaticInstance<SimpleSmoothMouseLook> instance;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

    // Set-up
    void Initialize();
    void UpdateSensibility() override;
    void StartCamera();

    // LookPort
    void SetCanLook(bool allowed) override { canLook = allowed; }
    void ReadyLook() override;
    void SwitchOffLook() override;

    // Drags: by an amount, or to a pointer position since the last one
    void DoOrbit(const engine::Vector2& data);
    void DoOrbitTo(const engine::Vector2& pointerPosition);
    void OnStartOrbit(const engine::Vector2& pointerPosition);
    void OnFinishOrbit(const engine::Vector2& /*delta*/) {}
    void OnLookAroundOnTutorial();

    // Fixed views
    void OnEnterHiddingPlace(const HidingSpot& place);
    void OnExitHiddingPlace(const HidingSpot& place);
    void OnEndAnimationAction(const engine::Transform& point) override;
    // The enemy's attack: the camera turns to his eyes.
    void LookVuz();
    // Into the kart's seat and camera mount, and back out beside it.
    void StartKart(const KartMounts& kart);
    void LeaveKart(const KartMounts& kart);
    // An angle in 0..360 brought into -180..180.
    static float CheckAngle(float value);

    // How much farther the desktop's mouse axes turn than a drag.
    static constexpr float kMouseAxisFactor = 25.0f;

    float sensivityValue = 0.25f;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> camTransform;
    float desiredX = 0.0f;
    float desiredY = 0.0f;
    bool canLook = true;
    bool invertY = false;
    engine::Ref<engine::Object> mCam;
    engine::Vector2 initialDragPosition{0.0f};
    bool lookTutorialDone = false;

private:
    // The player reads the desktop's axes rather than the touch controls.
    bool desktopAxes() const;
    // The first look of a tutorial run ends its look step a second later.
    void noteLookForTutorial();
    // The camera object at the player's eyes, looking along `forward`;
    // the wanted yaw follows it and the pitch levels out.
    void placeAtEyes(const engine::Vector3& forward);
};
