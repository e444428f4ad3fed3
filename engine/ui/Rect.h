#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle of the interface: x and y are its bottom-left
// corner (the interface's origin is the bottom-left of the screen).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool contains(const Vector2& p) const
    {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    Rect scaled(float factor) const { return {x * factor, y * factor, width * factor, height * factor}; }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
