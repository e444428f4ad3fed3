#pragma once

#include "engine/core/Component.h"

// A marker authored objects carry; it does nothing itself.
class RemoteConfigParent : public engine::Component {};
