/*
 * Turns stick input into knob movement around the position recorded in start. Each frame update
 * converts a non-zero stick into a screen position and feeds it to OnDrag, the same path pointer
 * drags take.
 */
#include "game/interface/Joystick.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/PlayerInput.h"

engine::StaticInstance<Joystick> Joystick::instance;

void Joystick::describe(engine::TypeBuilder<Joystick>& type)
{
    type.field("MovementRange", &Joystick::MovementRange)
        .method("Reset", &Joystick::Reset)
        .method("OnPointerUp", &Joystick::OnPointerUp);
}

void Joystick::awake()
{
    instance.claim(*this);
}

void Joystick::start()
{
    m_StartPos = transform().position();
}

void Joystick::update()
{
    const glm::vec2 stick = engine::Runtime::current()->service<engine::PlayerInput>().state().joystick;
    if (stick != glm::vec2{0.0f}) {
        const float range = static_cast<float>(MovementRange);
        OnDrag(engine::Vector2{m_StartPos.x + stick.x * range, m_StartPos.y + stick.y * range});
        // Remembers that input moved the knob, so a centred stick returns it once and does not
        // cancel a pointer drag every frame.
        followingInput_ = true;
    } else if (followingInput_) {
        OnPointerUp();
        followingInput_ = false;
    }
}

void Joystick::onDestroy()
{
    instance.release(*this);
}

void Joystick::OnDrag(const engine::Vector2& position)
{
    const auto axis = [this](float delta) {
        // Whole pixels, cut toward zero, then held within the range.
        const int pixels = static_cast<int>(delta);
        // With a range of 100, a delta of -45.6 gives -45 and 130 gives 100. Axes are limited
        // separately, so the reachable area is a square.
        return static_cast<float>(std::clamp(pixels, -MovementRange, MovementRange));
    };
    const float x = axis(position.x - m_StartPos.x);
    const float y = axis(position.y - m_StartPos.y);
    transform().setPosition(m_StartPos + engine::Vector3{x, y, 0.0f});
}

void Joystick::OnPointerUp()
{
    transform().setPosition(m_StartPos);
}

void Joystick::Reset()
{
    // Zeroes the local position, whereas OnPointerUp restores the position recorded in start.
    transform().setLocalPosition(engine::Vector3{0.0f});
}

engine::Vector3 Joystick::knobOffset() const
{
    return transform().localPosition();
}
