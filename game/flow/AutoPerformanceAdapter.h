#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// Kept in scenes that name it; it adapts nothing.
class AutoPerformanceAdapter : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AutoPerformanceAdapter>& /*type*/) {}
};
