#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Collider;
} // namespace engine

// Water that items fall into: a carried item entering splashes where it
// entered.
class WaterTrigger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WaterTrigger>& type);

    static constexpr const char* itemTag = "PuzleItem";
    static constexpr const char* splashSound = "water_splash";

    void onTriggerEnter(engine::Collider& other) override;
};
