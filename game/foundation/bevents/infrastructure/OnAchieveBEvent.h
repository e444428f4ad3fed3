#pragma once

#include "game/foundation/bevents/infrastructure/BEventListener.h"

// Reacts (OnAchieve) when the simple B-event named `BEventToCheck` is
// achieved, from its start to its destroy.
using OnAchieveBEvent = BEventListener<void, BEventSide::Achieve>;
