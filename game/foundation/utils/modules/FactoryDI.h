#pragma once

#include "game/foundation/utils/modules/IBrimwoldFactory.h"

namespace engine {
class World;
}

// The factory over the world's instantiate, which injects every component
// of the copy from the application's container before it wakes.
class FactoryDI : public IBrimwoldFactory {
public:
    explicit FactoryDI(engine::World& world) : world_(world) {}

    engine::Ref<engine::Object> InstantiatePrefab(const engine::Template& prefab) override;
    engine::Ref<engine::Object> InstantiatePrefab(const engine::Template& prefab,
                                                  engine::Object& parent) override;

private:
    engine::World& world_;
};
