#pragma once

#include "engine/core/Component.h"
#include "game/foundation/utils/time/BasicTimeAdapter.h"

// The time adapter as a component, for the container to make from an
// authored template; it waits exactly as BasicTimeAdapter does.
class TimeAdapter : public engine::Component, public BasicTimeAdapter {};
