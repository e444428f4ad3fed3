#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// A marker on the floor below the window the tutorial player climbs out of:
// the tutorial's climb-out step ends where the player's capsule touches it,
// once the game has a tutorial.
class ReachFloorTrigger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ReachFloorTrigger>& /*type*/) {}
};
