#include "engine/physics/CharacterMotion.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
// Climbs smaller than this are rounding, not a climb onto steep ground.
constexpr float kClimbTolerance = 1e-4f;
constexpr float kFootholdSlack = 1e-3f;

Vector3 horizontalOf(const Vector3& normal)
{
    const Vector3 flat{normal.x, 0.0f, normal.z};
    const float length = glm::length(flat);
    return length < 1e-4f ? normal : flat / length;
}

} // namespace

CharacterMotion::CharacterMotion(PhysicsWorld& world, const CharacterController& mover)
    : world_(world), mover_(mover)
{
    const ShapeFrame frame = frameOf(mover);
    skin_ = std::max(mover.skinWidth(), 0.001f);
    stepOffset_ = std::max(mover.stepOffset(), 0.0f);
    slopeCosine_ = std::cos(glm::radians(std::clamp(mover.slopeLimit(), 0.0f, 90.0f)));
    halfHeight_ = std::max(frame.height * 0.5f, frame.radius);
    // A capsule's round bottom touches a slope at the limit this high up; a
    // step must be allowed at least that, or no slope could be walked.
    highestFoothold_ = std::max(stepOffset_, frame.radius * (1.0f - slopeCosine_)) + kFootholdSlack;
}

CharacterMotion::Outcome CharacterMotion::move(const Vector3& centre, const Vector3& motion)
{
    const Vector3 start = depenetrate(centre);
    const Vector3 horizontal{motion.x, 0.0f, motion.z};
    const float lift = stepOffset_ > 0.0f && glm::length(horizontal) > kTiny ? stepOffset_ : 0.0f;
    Attempt result = attempt(start, horizontal, motion.y, lift);
    if (lift > 0.0f && result.landed && result.outcome.centre.y > start.y + kClimbTolerance) {
        // The lift must not carry it onto more than a step, nor onto a steep
        // face; an edge's rounded contact on top of a step is fine.
        const float climbed = result.ground.point.y - (start.y - halfHeight_);
        bool refused = climbed > highestFoothold_;
        if (!refused && !walkable(result.ground.normal)) {
            const std::optional<Vector3> face =
                world_.surfaceNormal(*result.ground.collider, result.ground.point);
            refused = face && !walkable(*face);
        }
        if (refused) {
            result = attempt(start, horizontal, motion.y, 0.0f);
        }
    }
    return std::move(result.outcome);
}

Vector3 CharacterMotion::depenetrate(Vector3 centre)
{
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        const std::vector<Penetration> found = world_.characterPenetrations(mover_, centre);
        if (found.empty()) {
            break;
        }
        const auto deepest = std::max_element(found.begin(), found.end(),
                                              [](const auto& a, const auto& b) { return a.depth < b.depth; });
        centre += deepest->outward * deepest->depth;
    }
    return centre;
}

CharacterMotion::Attempt CharacterMotion::attempt(const Vector3& start, const Vector3& horizontal,
                                                  float vertical, float lift)
{
    Attempt result;
    Vector3 centre = start;
    const float feet = start.y - halfHeight_;

    float lifted = 0.0f;
    const float up = std::max(vertical, 0.0f) + lift;
    if (up > kTiny) {
        std::optional<SweepHit> met;
        const float moved = travel(centre, Vector3{0.0f, up, 0.0f}, result, met);
        if (met && met->normal.y < 0.0f) {
            result.outcome.flags = result.outcome.flags | CollisionFlags::Above;
        }
        lifted = std::min(lift, moved);
    }

    slide(centre, horizontal, feet, result);

    const float down = std::max(-vertical, 0.0f) + lifted;
    if (down > kTiny) {
        std::optional<SweepHit> met;
        travel(centre, Vector3{0.0f, -down, 0.0f}, result, met);
        if (met && met->normal.y > 0.0f) {
            result.outcome.flags = result.outcome.flags | CollisionFlags::Below;
            result.landed = true;
            result.ground = *met;
        }
    }
    result.outcome.centre = centre;
    return result;
}

float CharacterMotion::travel(Vector3& centre, const Vector3& offset, Attempt& attempt,
                              std::optional<SweepHit>& met)
{
    const float length = glm::length(offset);
    const Vector3 direction = offset / length;
    // Swept a skin further, so a surface the move would end closer to than
    // the skin stops it a skin short too.
    met = world_.sweepCharacter(mover_, centre, centre + direction * (length + skin_));
    if (met && met->distance - skin_ >= length) {
        met.reset();
    }
    if (!met) {
        centre += offset;
        return length;
    }
    const float moved = std::max(0.0f, met->distance - skin_);
    centre += direction * moved;
    attempt.outcome.contacts.push_back(Contact{*met, direction, length - moved});
    return moved;
}

void CharacterMotion::slide(Vector3& centre, const Vector3& horizontal, float feet, Attempt& attempt)
{
    Vector3 remaining = horizontal;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(remaining);
        if (length < kTiny) {
            return;
        }
        std::optional<SweepHit> met;
        const float moved = travel(centre, remaining, attempt, met);
        if (!met) {
            return;
        }
        Vector3 rest = remaining * ((length - moved) / length);
        // Ground within the slope limit and low enough to be a foothold is
        // walked up; anything else is a wall, slid along flat.
        const bool foothold = walkable(met->normal) && met->point.y - feet <= highestFoothold_;
        const Vector3 plane = foothold ? met->normal : horizontalOf(met->normal);
        if (!foothold) {
            attempt.outcome.flags = attempt.outcome.flags | CollisionFlags::Sides;
        }
        rest -= glm::dot(rest, plane) * plane;
        // Never turned back against the wanted motion (corners would jitter).
        if (glm::dot(rest, horizontal) <= 0.0f) {
            return;
        }
        remaining = rest;
    }
}

bool CharacterMotion::walkable(const Vector3& normal) const
{
    return normal.y >= slopeCosine_ - kTiny;
}

} // namespace engine
