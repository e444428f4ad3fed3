#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"

// The screen area whose drags turn the look camera.
class LookInputZone : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LookInputZone>& type);

    // Pointer positions in screen pixels
    void OnBeginDrag(const engine::Vector2& position);
    void OnDrag(const engine::Vector2& position);
    void OnEndDrag(const engine::Vector2& delta);
};
