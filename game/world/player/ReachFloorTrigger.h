#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// A marker on the floor below the window the tutorial player climbs out of:
// the player's capsule touching it ends the tutorial's climb-out step.
class ReachFloorTrigger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ReachFloorTrigger>& /*type*/) {}
};
