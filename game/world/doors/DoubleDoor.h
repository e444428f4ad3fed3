#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/doors/ContainerBehaviour.h"

namespace engine {
class NavCut;
class Object;
} // namespace engine

// One leaf of a two-leaf door. Each leaf object carries its own DoubleDoor
// naming the same two leaves; the leaf that is used drives the pair
// (`lastInteracted`): it turns both leaves and takes its partner through the
// same phases and states. Each leaf plays its own sounds and always reports
// its noise, also when the enemy moves the door.
class DoubleDoor : public ContainerBehaviour {
public:
    static void describe(engine::TypeBuilder<DoubleDoor>& type);

    void Initialize() override;
    void SetStartConfiguration() override;
    void Open(bool vuz) override;
    void Close(bool vuz) override;
    void OnStartOpen(bool vuz) override;
    void OnAnimateOpen() override;
    void OnEndOpen() override;
    void OnStartClose(bool vuz) override;
    void OnAnimateClose() override;
    void OnEndClose() override;
    void OnFinishAction() override;

    // The other leaf's component; none (with a warning) when the leaves are
    // not authored as a pair.
    DoubleDoor* partner() const;

    engine::Ref<engine::Object> door1;
    engine::Vector3 rotationOpenedDoor1{0.0f};
    engine::Vector3 rotationClosedDoor1{0.0f};
    engine::Ref<engine::NavCut> navMeshCut;
    engine::Ref<engine::Object> door2;
    engine::Vector3 rotationOpenedDoor2{0.0f};
    engine::Vector3 rotationClosedDoor2{0.0f};
    bool lastInteracted = false;

private:
    void poseLeaves(bool opened) const;
    void turnLeaves(bool opening);
};
