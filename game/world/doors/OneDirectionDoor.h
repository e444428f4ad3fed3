#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/world/doors/Door.h"

namespace engine {
class Collider;
}

// A door that the player opens only from one side and that closes by itself:
// once open, its trigger on the passage keeps it open while the player or the
// enemy is in it, and it closes when the last of them leaves, or shortly
// after opening when nobody came.
class OneDirectionDoor : public Door {
public:
    static void describe(engine::TypeBuilder<OneDirectionDoor>& type);

    void Interact() override;
    void VuzInteraction() override;
    void ProcessOneDirectionInteraction(bool vuz);

    void Open(bool vuz) override;
    void Close(bool vuz) override;
    void OnFinishAction() override;
    // Delayed call: closes the door that nobody walked through.
    void CheckAutomaticClose();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Collider> automaticCloseTrigger;
    float openDirection = 0.0f;
    bool bodyDetected = false;
    bool openedByPlayer = false;

private:
    bool watchingPassage() const;
    void bodyInPassage(engine::Collider& body);

    // The player and enemy colliders now in the passage.
    std::vector<engine::Ref<engine::Collider>> bodiesInside_;
};
