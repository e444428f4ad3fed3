#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/VanScenePort.h"

namespace engine {
class Object;
}

// The map at the van, from which the player picks the next level: shown
// once the map was put in the van, or from the start when so authored.
class VanBehaviour : public engine::Component, public VanMapPort {
public:
    static void describe(engine::TypeBuilder<VanBehaviour>& type);
    static engine::StaticInstance<VanBehaviour> instance;

    void awake() override;
    void onDestroy() override;

    void EnableMap() override;

    engine::Ref<engine::Object> map;
    bool enableMapOnAwake = false;
};
