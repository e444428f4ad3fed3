#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Object;
}

// A place the player hides in, as the player and the look camera use it:
// where the camera sits and looks while he is hidden, and where he comes
// out (also where the enemy stands to find him). The level's hiding places
// (game/world/places) add the volume that offers the place to the player.
class HidingSpot : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HidingSpot>& type);

    // The hide button: into this place, and out of it.
    virtual void OnHide();
    virtual void OnExitHide();

    bool isHiddenHere = false;
    engine::Ref<engine::Object> camPosition;
    engine::Ref<engine::Object> enemiePositionToDiscover;
};
