#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/doors/ContainerBehaviour.h"

namespace engine {
class NavCut;
}

// A hinged door: turns between two local rotations. Its navigation cut is on
// while it is open, locked or blocked and off while it is closed, so the
// enemy plans through closed doors and opens them. The enemy's own movements
// of a plain door make no noise.
class Door : public ContainerBehaviour {
public:
    static void describe(engine::TypeBuilder<Door>& type);

    void Initialize() override;
    void SetStartConfiguration() override;
    void OnStartOpen(bool vuz) override;
    void OnAnimateOpen() override;
    void OnStartClose(bool vuz) override;
    void OnAnimateClose() override;
    void OnFinishAction() override;

    engine::Vector3 rotationOpened{0.0f};
    engine::Vector3 rotationClosed{0.0f};
    engine::Ref<engine::NavCut> navMeshCut;
};
