#pragma once

#include "game/foundation/bevents/infrastructure/BEventListener.h"

// Reacts with the payload (OnAchieve(value)) when the typed B-event of
// payload T named `BEventToCheck` is achieved, from its start to its destroy.
template <typename T>
using OnAchieveBTypedEvent = BEventListener<T, BEventSide::Achieve>;
