#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/world/enemy/VuzTypes.h"

// A patrol point: a marker under a zone's object. It joins its parent's zone
// when it wakes; the enemy takes its `state` when he reaches it.
class WaypointBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WaypointBehaviour>& type);

    void awake() override;

    VuzState state = VuzState::IDLE;
};
