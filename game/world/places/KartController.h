#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/world/player/InteractableItem.h"

namespace engine {
class Object;
class Vehicle;
} // namespace engine
struct KartMounts;

// The level's kart. The player gets in by using it (the interaction
// button) and out by the leave-car button; while he drives, the kart's
// vehicle takes his joystick, the camera sits on the kart's mount, he
// cannot choose items, and the kart makes a noise the enemy hears every
// second. The kart never keeps the player: it lets him out when the enemy
// attacks and before the level closes, so the player and the camera, which
// outlive the level, are not destroyed with it.
class KartController : public InteractableItem {
public:
    static void describe(engine::TypeBuilder<KartController>& type);
    static engine::StaticInstance<KartController> instance;

    void awake() override;
    void update() override;
    void onDestroy() override;

    // The interaction button: get in.
    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    void Interact() override;

    // Getting in and out: the seat and camera mount, then the controls.
    void EnterKart();
    void LeaveKart();
    bool driving() const { return driving_; }

    void OnStartControlling();
    void OnStopControlling();
    engine::Routine DoingNoise();

    engine::Ref<engine::Object> camPosition;
    engine::Ref<engine::Object> playerPosition;
    engine::Ref<engine::Object> child;
    engine::Ref<engine::Vehicle> car;
    std::string nameKey;
    std::string interactionKey;

private:
    KartMounts mounts() const;
    // The walk bob and the item choice, off while he drives.
    void setPlayerControls(bool driving) const;
    // Lets the player out before the level he drives in is torn down.
    void leaveBeforeSceneChange();

    bool driving_ = false;
};
