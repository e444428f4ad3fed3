#pragma once

#include "game/foundation/bevents/infrastructure/BEventListener.h"

// Reacts (OnFail) when the typed B-event of payload T named `BEventToCheck`
// is failed, from its start to its destroy.
template <typename T>
using OnFailBTypedEvent = BEventListener<T, BEventSide::Fail>;
