#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

// The on-screen movement stick, on its knob. A drag moves the knob up to
// MovementRange pixels per axis from where it started; letting go brings it
// back. The player reads the knob's offset. Besides pointer drags it follows
// the frame's joystick input (the window's or an input script's), as a drag
// to that fraction of its range.
class Joystick : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Joystick>& type);
    static engine::StaticInstance<Joystick> instance;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Pointer events, in screen pixels
    void OnPointerDown(const engine::Vector2& /*position*/) {}
    void OnDrag(const engine::Vector2& position);
    void OnPointerUp();
    void Reset();

    // The knob's local position: its offset from the centre, in pixels.
    engine::Vector3 knobOffset() const;

    int MovementRange = 100;
    engine::Vector3 m_StartPos{0.0f};

private:
    bool followingInput_ = false;
};
