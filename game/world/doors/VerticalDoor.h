#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/doors/ContainerBehaviour.h"

namespace engine {
class NavCut;
class Object;
} // namespace engine

// A shutter or gate sliding between two local positions. It shakes when
// tried while locked, and can hide an object while it moves. It always
// reports its noise, also when the enemy moves it.
class VerticalDoor : public ContainerBehaviour {
public:
    static void describe(engine::TypeBuilder<VerticalDoor>& type);

    void Initialize() override;
    void SetStartConfiguration() override;
    void Interact() override;
    void Open(bool vuz) override;
    void Close(bool vuz) override;
    void OnStartOpen(bool vuz) override;
    void OnAnimateOpen() override;
    void OnStartClose(bool vuz) override;
    void OnAnimateClose() override;
    void OnFinishAction() override;

    // Delayed calls while it moves
    void DisableDuringAnimation();
    void EnableDuringAnimation();

    engine::Vector3 positionOpened{0.0f};
    engine::Vector3 positionClosed{0.0f};
    engine::Ref<engine::NavCut> navMeshCut;
    engine::Ref<engine::Object> objectToDisableDuringAnimation;
    bool needToDisableDuringAnimation = false;
    float timeToDisable = 0.0f;
    float timeToEnable = 0.0f;
    engine::Vector3 shakeVector{0.0f};
};
