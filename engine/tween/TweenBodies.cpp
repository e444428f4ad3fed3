/*
 * Computes the values tweens write: a body reads its start through a getter in capture and writes
 * the value for an eased progress through a setter in apply. capture has to come before apply, or
 * the move would not begin at the property's real value. Overshooting eases pass progress outside
 * 0 to 1: the lerps extrapolate, while the shake clamps.
 */
#include "engine/tween/TweenBodies.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

float lerpValue(float from, float to, float t)
{
    return from + (to - from) * t;
}

Vector2 lerpValue(const Vector2& from, const Vector2& to, float t)
{
    return from + (to - from) * t;
}

Vector3 lerpValue(const Vector3& from, const Vector3& to, float t)
{
    return from + (to - from) * t;
}

Color lerpValue(const Color& from, const Color& to, float t)
{
    return {lerpValue(from.r, to.r, t), lerpValue(from.g, to.g, t), lerpValue(from.b, to.b, t),
            lerpValue(from.a, to.a, t)};
}

RotationBody::RotationBody(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set,
                           Quaternion to)
    : get_(std::move(get)), set_(std::move(set)), from_(to), to_(to)
{
}

void RotationBody::capture()
{
    from_ = get_();
}

void RotationBody::apply(float eased)
{
    // Progress below 0 holds the start, but progress above 1 goes on to slerp and turns past the
    // end.
    if (eased <= 0.0f) {
        set_(from_);
    } else if (eased == 1.0f) {
        set_(to_);
    } else {
        set_(glm::normalize(glm::slerp(from_, to_, eased)));
    }
}

JumpBody::JumpBody(std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 to,
                   float power, int jumps)
    : get_(std::move(get)), set_(std::move(set)), to_(to), power_(power), jumps_(std::max(jumps, 1))
{
}

void JumpBody::capture()
{
    from_ = get_();
}

void JumpBody::apply(float eased)
{
    Vector3 position = lerpValue(from_, to_, eased);
    // With 2 jumps, progress 0.25 gives arcs 0.5 and a lift of power * 4 * 0.5 * 0.5 = power, the
    // top of the first arc. At whole numbers the lift is 0, so each jump lands on the line. The
    // clamp keeps an overshoot from starting another arc.
    const float arcs = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
    const float within = arcs - std::floor(arcs);
    position.y += power_ * 4.0f * within * (1.0f - within);
    set_(position);
}

ShakeBody::ShakeBody(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                     std::vector<Vector3> offsets, bool snapping)
    : get_(std::move(get)), set_(std::move(set)), offsets_(std::move(offsets)), snapping_(snapping)
{
}

void ShakeBody::capture()
{
    from_ = get_();
}

void ShakeBody::apply(float eased)
{
    // The path runs from the start through each offset in equal slices of
    // the progress; the last offset is zero, so it lands on the start.
    const float t = std::clamp(eased, 0.0f, 1.0f);
    const auto count = static_cast<float>(offsets_.size());
    // With 4 offsets, t = 0.6 gives slice 2 and within 0.4. At t = 1 the index is held at 3 and
    // within becomes 1, the last offset. The list must not be empty, as size() - 1 would wrap.
    const auto slice = std::min(static_cast<std::size_t>(t * count), offsets_.size() - 1);
    const float within = t * count - static_cast<float>(slice);
    const Vector3 previous = slice == 0 ? Vector3{0.0f} : offsets_[slice - 1];
    Vector3 position = from_ + lerpValue(previous, offsets_[slice], within);
    if (snapping_) {
        position = glm::round(position);
    }
    set_(position);
}

} // namespace engine::detail
