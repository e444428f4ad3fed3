#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// The complete-game window's rate button: a click remembers that the player
// went to rate the game (the stored int "rategame" = 1).
class RateButtonBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RateButtonBehaviour>& type);

    void OnClick();
};
