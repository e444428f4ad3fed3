#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// The volume along a ladder: whoever stands in it climbs. The player is on
// the ladder while his capsule stays inside; so is the enemy, who also keeps
// it as the last ladder he was on.
class LadderTriggerBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LadderTriggerBehaviour>& /*type*/) {}

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
