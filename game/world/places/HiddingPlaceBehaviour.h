#pragma once

#include "engine/core/TypeBuilder.h"
#include "game/world/player/HidingSpot.h"

// A hiding place's volume. The player standing in it makes it his current
// hiding place and gets the hide button (not while the enemy attacks); the
// hide button hides him here. The enemy walking into it after he saw the
// player hide here finds him.
class HiddingPlaceBehaviour : public HidingSpot {
public:
    static void describe(engine::TypeBuilder<HiddingPlaceBehaviour>& type);

    // Out, the hide button goes until his capsule is found inside again.
    void OnExitHide() override;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void playerInside();
    void enemyInside(engine::Collider& other);

    // Told once: the volume asks every physics step.
    bool warnedNoHud_ = false;
};
