#pragma once

#include "game/world/doors/Door.h"

// Authored as its own kind; behaves exactly as a plain Door.
class UnlockableDoorByDirection : public Door {
public:
    static void describe(engine::TypeBuilder<UnlockableDoorByDirection>& type);
};
