#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/VanScenePort.h"

namespace engine {
class Object;
}
class DoubleDoor;

// A level's van: where the player stands when he arrives by van, its rear
// doors, and its music, which plays at every van but the first level's.
class VanSceneBehaviour : public engine::Component, public VanScenePort {
public:
    static void describe(engine::TypeBuilder<VanSceneBehaviour>& type);
    static engine::StaticInstance<VanSceneBehaviour> instance;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void CloseDoorsBeforeLeaving() override;

    engine::Ref<engine::Object> playerStartPosition;
    engine::Ref<DoubleDoor> door;
};
