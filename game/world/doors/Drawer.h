#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/doors/ContainerBehaviour.h"

namespace engine {
class NavCut;
}

// The local axis a drawer slides along. Stored in authored scenes as these
// numbers.
enum class AxisType { FORWARD = 0, RIGHT = 1 };

template <>
struct engine::EnumNames<AxisType> {
    static constexpr engine::EnumName<AxisType> names[]{
        {AxisType::FORWARD, "FORWARD"},
        {AxisType::RIGHT, "RIGHT"},
    };
};

// A drawer or locker: slides along one local axis between two coordinates.
// It always reports its noise, also when the enemy moves it.
class Drawer : public ContainerBehaviour {
public:
    static void describe(engine::TypeBuilder<Drawer>& type);

    void Initialize() override;
    void SetStartConfiguration() override;
    void Open(bool vuz) override;
    void OnStartOpen(bool vuz) override;
    void OnAnimateOpen() override;
    void Close(bool vuz) override;
    void OnAnimateClose() override;
    void OnFinishAction() override;

    // Authoring aids: keep the current coordinate as the opened or closed one.
    void GetOpenedPosition();
    void GetClosedPosition();

    float openedPosition = 0.0f;
    float closedPosition = 0.0f;
    AxisType axisType = AxisType::FORWARD;
    engine::Vector3 closedPositionV3{0.0f};
    engine::Vector3 openedPositionV3{0.0f};
    engine::Ref<engine::NavCut> navMeshCut;

private:
    float coordinateAlongAxis() const;
};
