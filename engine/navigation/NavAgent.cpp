/*
 * Walks an object along a planned path, one step per navigation update. advance() drives it: it
 * reads the feet from the object, plans when due, then lets walk() or crossLink() work out the
 * next point, which goes through step() for the hooks and place() for the actual move. path_,
 * corner_ and traversingLink_ carry the progress between updates, and corner_ must stay a valid
 * index whenever path_ has corners. Hooks and subscribers run in mid-update and may switch the
 * agent off, so usable() is asked again after them.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

// A corner this near (horizontally) counts as passed.
constexpr float kCornerTolerance = 0.05f;
// Destinations closer than this are the same destination.
constexpr float kSameDestination = 0.001f;
// Reach tolerance, so a stop placed exactly at the end-reached distance counts.
constexpr float kReachSlack = 0.0001f;
// How far a grounded mover is pressed down each step, below any step offset,
// so it follows the ground down gentle slopes.
constexpr float kGroundPress = 0.05f;

float horizontalDistance(const Vector3& a, const Vector3& b)
{
    return glm::length(Vector2{b.x - a.x, b.z - a.z});
}

} // namespace

void NavAgent::describe(TypeBuilder<NavAgent>& type)
{
    type.field("canMove", &NavAgent::canMove_)
        .field("canSearch", &NavAgent::canSearch_)
        .field("repathRate", &NavAgent::repathRate_)
        .field("maxSpeed", &NavAgent::maxSpeed_)
        .field("endReachedDistance", &NavAgent::endReachedDistance_)
        .field("isStopped", &NavAgent::isStopped_)
        .field("updateRotation", &NavAgent::updateRotation_)
        .field("rotationSpeed", &NavAgent::rotationSpeed_);
}

void NavAgent::awake()
{
    navigation_ = &Runtime::current()->service<Navigation>();
    simulatedPosition_ = feetPosition();
}

void NavAgent::onEnable()
{
    // Also when a class built on this one left out the base's wake.
    if (navigation_ == nullptr) {
        navigation_ = &Runtime::current()->service<Navigation>();
    }
    navigation_->addAgent(*this);
}

void NavAgent::onDisable()
{
    if (navigation_ != nullptr) {
        navigation_->removeAgent(*this);
    }
}

void NavAgent::setDestination(const Vector3& destination)
{
    // Setting nearly the same point every frame keeps the flag, so targetReached isn't raised over
    // and over while the agent stands at its goal.
    if (!hasDestination_ || glm::length(destination - destination_) > kSameDestination) {
        targetReachedRaised_ = false;
    }
    destination_ = destination;
    hasDestination_ = true;
    planPending_ = true;
}

void NavAgent::renewDestination(const Vector3& destination)
{
    setDestination(destination);
    targetReachedRaised_ = false;
}

void NavAgent::searchPath()
{
    if (hasDestination_) {
        planPending_ = true;
    }
}

float NavAgent::remainingDistance() const
{
    if (!path_.found() || path_.corners.empty()) {
        return std::numeric_limits<float>::infinity();
    }
    const std::vector<NavCorner>& corners = path_.corners;
    // While crossing, corner_ already names the link's far end, so the first part runs to
    // linkEnd_. Otherwise, from (0,0,0) with corners (3,0,0) and (3,0,4) ahead, the result is 3 +
    // 4 = 7.
    float distance = traversingLink_ ? glm::length(linkEnd_ - simulatedPosition_)
                                     : horizontalDistance(simulatedPosition_, corners[corner_].position);
    for (std::size_t i = corner_ + 1; i < corners.size(); ++i) {
        distance += glm::length(corners[i].position - corners[i - 1].position);
    }
    return distance;
}

Vector3 NavAgent::steeringTarget() const
{
    if (traversingLink_) {
        return linkEnd_;
    }
    if (!path_.found() || path_.corners.empty()) {
        return simulatedPosition_;
    }
    return path_.corners[corner_].position;
}

bool NavAgent::onFinalLeg() const
{
    if (!path_.found()) {
        return false;
    }
    for (std::size_t i = corner_; i < path_.corners.size(); ++i) {
        if (path_.corners[i].startsLink) {
            return false;
        }
    }
    return true;
}

bool NavAgent::reachedEnd() const
{
    return path_.found() && !traversingLink_ && remainingDistance() <= endReachedDistance_ + kReachSlack;
}

void NavAgent::stopTraversingLink()
{
    if (!traversingLink_) {
        return;
    }
    traversingLink_ = false;
    // The old path goes on from the link's far end, which the agent never reached, so it is
    // dropped.
    path_ = {};
    searchPath();
}

Vector3 NavAgent::feetPosition() const
{
    if (const Ref<CharacterController> mover = getComponent<CharacterController>()) {
        // Center and height are local to the object: center (0,1,0) with height 2 puts the feet at
        // its origin.
        return transform().transformPoint(mover->center() - Vector3{0.0f, mover->height() * 0.5f, 0.0f});
    }
    return transform().position();
}

void NavAgent::advance(double delta)
{
    simulatedPosition_ = feetPosition();
    sinceSearch_ += delta;
    // A crossing is finished before any new plan, which could not start
    // from the middle of a link.
    if (!traversingLink_ && (planPending_ || (canSearch_ && hasDestination_ &&
                                              sinceSearch_ >= static_cast<double>(repathRate_)))) {
        plan();
        if (!usable()) {
            return;
        }
    }
    if (!path_.found()) {
        return;
    }
    const auto seconds = static_cast<float>(delta);
    if (traversingLink_) {
        if (canMove_ && !isStopped_) {
            crossLink(seconds);
        }
    } else {
        skipPassedCorners();
        if (canMove_ && !isStopped_ && !reachedEnd()) {
            walk(seconds);
        }
    }
    if (usable()) {
        checkTargetReached();
    }
}

void NavAgent::plan()
{
    planPending_ = false;
    sinceSearch_ = 0.0;
    path_ = navigation_->findPath(simulatedPosition_, destination_);
    // Corner 0 is the path's own start, so the agent heads for the next one if there is one.
    corner_ = path_.corners.size() > 1 ? 1 : 0;
    const bool error = !path_.found();
    onPathComputed(error);
    pathComputed.raiseGuarded(error);
}

void NavAgent::skipPassedCorners()
{
    const std::vector<NavCorner>& corners = path_.corners;
    // The last corner is never skipped, which keeps corner_ in range, and neither is a link's
    // start, since walk() has to arrive there to begin the crossing.
    while (corner_ + 1 < corners.size() && !corners[corner_].startsLink &&
           horizontalDistance(simulatedPosition_, corners[corner_].position) <= kCornerTolerance) {
        ++corner_;
    }
}

void NavAgent::walk(float delta)
{
    const std::vector<NavCorner>& corners = path_.corners;
    const std::size_t cornerBefore = corner_;
    // It stops where the remaining distance meets the end-reached distance.
    float budget = std::min(maxSpeed_ * delta, remainingDistance() - endReachedDistance_);
    Vector3 at = simulatedPosition_;
    Vector3 heading{0.0f};
    bool linkStarts = false;
    // One step may pass several corners: with a budget of 0.5 and a corner 0.2 away, 0.2 is spent
    // on reaching it and 0.3 on the way to the next.
    while (budget > 0.0f) {
        const NavCorner& target = corners[corner_];
        const Vector3 toTarget = target.position - at;
        const float horizontal = horizontalDistance(at, target.position);
        if (horizontal > budget) {
            at += toTarget * (budget / horizontal);
            heading = toTarget;
            break;
        }
        if (horizontal > 0.0f) {
            heading = toTarget;
        }
        at = target.position;
        budget -= horizontal;
        if (target.startsLink && corner_ + 1 < corners.size()) {
            // The rest of the budget is dropped; the crossing itself starts with the next update.
            linkStarts = true;
            break;
        }
        if (corner_ + 1 >= corners.size()) {
            break;
        }
        ++corner_;
    }
    if (!step(at, heading, delta, false)) {
        // A refused step moved nothing, so the corners passed in the loop are taken back.
        corner_ = cornerBefore;
        return;
    }
    if (linkStarts) {
        traversingLink_ = true;
        ++corner_;
        linkEnd_ = corners[corner_].position;
    }
}

void NavAgent::crossLink(float delta)
{
    const Vector3 toEnd = linkEnd_ - simulatedPosition_;
    const float distance = glm::length(toEnd);
    const float reach = maxSpeed_ * delta;
    const bool arrives = distance <= reach;
    const Vector3 next = arrives ? linkEnd_ : simulatedPosition_ + toEnd * (reach / distance);
    // Crossed straight, through whatever the link spans: placed, not moved.
    if (step(next, toEnd, delta, true) && arrives) {
        // A step refused by movementStep leaves the crossing open, and the next update tries it
        // again.
        traversingLink_ = false;
    }
}

bool NavAgent::step(const Vector3& feet, const Vector3& heading, float delta, bool teleport)
{
    if (movementStep && !movementStep(simulatedPosition_, feet)) {
        return false;
    }
    const Quaternion rotation = updateRotation_ ? turnedToward(heading, delta) : transform().rotation();
    if (finalPosition && finalPosition(feet, rotation)) {
        // finalPosition placed the agent, so the step counts as taken, though simulatedPosition_
        // is only read again at the next update.
        return true;
    }
    place(feet, rotation, delta, teleport);
    return true;
}

void NavAgent::place(const Vector3& feet, const Quaternion& rotation, float delta, bool teleport)
{
    transform().setRotation(rotation);
    const Ref<CharacterController> mover = getComponent<CharacterController>();
    if (mover && mover->isActiveAndEnabled() && !teleport) {
        // The mover slides along what it meets; gravity is ours to give.
        Vector3 motion = feet - simulatedPosition_;
        if (mover->isGrounded()) {
            fallSpeed_ = 0.0f;
            motion.y -= kGroundPress;
        } else {
            // Falling speed builds up while in the air: with gravity 10 and delta 0.1 the first
            // step drops 0.1 and the second 0.2.
            fallSpeed_ += std::abs(Runtime::current()->service<Physics>().gravity().y) * delta;
            motion.y -= fallSpeed_ * delta;
        }
        mover->move(motion);
    } else {
        fallSpeed_ = 0.0f;
        // Shifts the object by what its feet lack. feetPosition() is read after the rotation is
        // set, because a turn can move the feet when the capsule isn't centred on the object.
        transform().setPosition(transform().position() + (feet - feetPosition()));
    }
    simulatedPosition_ = feetPosition();
}

Quaternion NavAgent::turnedToward(const Vector3& direction, float delta) const
{
    const Quaternion current = transform().rotation();
    const Vector3 flat{direction.x, 0.0f, direction.z};
    if (glm::length(flat) < 1e-5f) {
        return current;
    }
    const Quaternion target = math::lookRotation(glm::normalize(flat));
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding above 1
    // from making acos return NaN.
    const float cosine = std::min(1.0f, std::abs(glm::dot(current, target)));
    const float angle = glm::degrees(2.0f * std::acos(cosine));
    const float turn = rotationSpeed_ * delta;
    if (angle <= turn || angle < 1e-3f) {
        return target;
    }
    // For a target 90 degrees away at 360 degrees per second and delta 0.1, turn is 36 and the
    // fraction 0.4.
    return glm::slerp(current, target, turn / angle);
}

void NavAgent::checkTargetReached()
{
    // While a plan is pending, path_ may still lead to the previous destination, so reaching its
    // end proves nothing.
    if (targetReachedRaised_ || planPending_ || !reachedEnd()) {
        return;
    }
    // Set before the callbacks, so that one of them calling renewDestination can clear it again
    // for the new goal.
    targetReachedRaised_ = true;
    onTargetReached();
    targetReached.raiseGuarded();
}

} // namespace engine
