#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// The remove-ads banner of a menu or window: the game manager shows its
// object while adverts are shown and hides it once they are removed.
class RemoveAdsBanner : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RemoveAdsBanner>& type);
};
