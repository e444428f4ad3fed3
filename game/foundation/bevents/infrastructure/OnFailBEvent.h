#pragma once

#include "game/foundation/bevents/infrastructure/BEventListener.h"

// Reacts (OnFail) when the simple B-event named `BEventToCheck` is failed,
// from its start to its destroy.
using OnFailBEvent = BEventListener<void, BEventSide::Fail>;
