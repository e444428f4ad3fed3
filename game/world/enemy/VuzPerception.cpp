// The enemy's senses: the sight ray, the field of view, the close double
// check before an attack, and the noise reported to him with its decay.

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/places/KartController.h"
#include "game/world/player/HidingSpot.h"
#include "game/world/player/PlayerController.h"

namespace {

constexpr float kNoiseDecayStep = 3.5f;
constexpr float kNoiseDecayCeiling = 40.0f;
constexpr float kNoiseReachCeiling = 50.0f;

bool isSoftSurface(const std::string& tag)
{
    return tag == "Grass" || tag == "Water";
}

} // namespace

// ------------------------------------------------------------------- hearing

void VuzBehaviour::AddNoise(const engine::Vector3& n, float distance, const std::string& tag)
{
    // In these states a noise leaves no trace: it neither adds to the running sum nor moves the
    // last noise position.
    if (!object().activeInHierarchy() || state == VuzState::FOLLOWING_PLAYER || state == VuzState::ATTACK ||
        state == VuzState::DEAD || state == VuzState::HIT || state == VuzState::TOMB) {
        return;
    }
    if (state == VuzState::SLEEP) {
        distance *= 0.5f;
    }
    // Added before the test, so a noise helps itself to be heard. From a sum of 0, a noise of 10
    // on grass makes it 5: at 14 units the shortfall is 4 and he hears it, at 16 it is 6 and he
    // doesn't. The 5 remains either way, so repeated noises carry further until the sum decays.
    NoiseBySurface(tag, distance);
    const float d = glm::distance(feetPosition(), n);
    if (std::clamp(d - distance, 0.0f, kNoiseReachCeiling) > currentNoiseSum) {
        return;
    }
    lastNoisePosition = n;
    // Already on his way to a noise, he only has the remembered position updated; no new walk is
    // started from here.
    if (state == VuzState::FOLLOWING_LAST_HEARD_POSITION) {
        return;
    }
    if (state == VuzState::SLEEP) {
        lastTarget = VuzTarget::NOISE;
        // The timed wake-up is dropped before it is run early, so he doesn't wake twice.
        cancelInvoke("FinishSleeping");
        invokeMethodGuarded("FinishSleeping");
        return;
    }
    goTowards(n, VuzState::FOLLOWING_LAST_HEARD_POSITION);
    lastTarget = VuzTarget::NOISE;
    // A ghost this close isn't silent for certain: he falls through to the 0.3 chance like any
    // distant listener.
    if (d < 2.0f && !ghost) {
        say("vuz_rude_laugh");
    } else if (chance(0.3f)) {
        say("vuz_laugh");
    }
}

// Soft ground halves only what enters the sum; the caller's own distance keeps its full value in
// the hearing test.
void VuzBehaviour::NoiseBySurface(const std::string& surface, float distance)
{
    currentNoiseSum += isSoftSurface(surface) ? distance * 0.5f : distance;
}

engine::Routine VuzBehaviour::NoiseRoutine()
{
    while (true) {
        if (currentNoiseSum > 0.0f) {
            // Once a second, 12 falls to 8.5, 5, 1.5 and then 0, never below. The upper bound also
            // cuts a pile-up short: 60 drops straight to 40.
            currentNoiseSum = std::clamp(currentNoiseSum - kNoiseDecayStep, 0.0f, kNoiseDecayCeiling);
        }
        co_await engine::wait::seconds(1.0);
    }
}

// --------------------------------------------------------------------- sight

bool VuzBehaviour::rayHitsPlayer(const engine::Vector3& from, const engine::Vector3& to, float length,
                                 bool defaultTriggers) const
{
    const engine::Vector3 towards = to - from;
    // Normalizing a zero vector would give an invalid direction, so coinciding points count as no
    // hit.
    if (glm::length(towards) < 1e-6f) {
        return false;
    }
    engine::Physics& physics = engine::Runtime::current()->service<engine::Physics>();
    // Takes a single hit, so an obstacle on the checked layers that the ray meets before the
    // player hides him.
    const std::optional<engine::RaycastHit> hit =
        physics.raycast(from, glm::normalize(towards), length, layersToCheckifSeePlayer,
                        defaultTriggers ? engine::QueryTriggers::UseDefault : engine::QueryTriggers::Ignore);
    if (!hit || !hit->object) {
        return false;
    }
    // The kart stands for the player only while he is on it; an empty kart just blocks the view.
    return hit->object->compareTag("Player") || (playerOnCar() && hit->object->compareTag("Kart"));
}

// Tests distance and obstacles but not direction, which is PlayerInFOV's part. The ray aims
// slightly above the kart's position, or slightly below the player's eyes when he is on foot.
bool VuzBehaviour::CanSeePlayer()
{
    if (ghost || !playerZoneAccessible() || !targetPlayer()) {
        return false;
    }
    const KartController* kart = drivenKart();
    const engine::Vector3 aim = kart ? kart->transform().position() + engine::Vector3{0.0f, 0.3f, 0.0f}
                                     : playerEyes() - engine::Vector3{0.0f, 0.1f, 0.0f};
    return rayHitsPlayer(eyesPosition(), aim, distanceToSeePlayer, false);
}

bool VuzBehaviour::PlayerInFOV() const
{
    const PlayerController* target = targetPlayer();
    if (ghost || !playerZoneAccessible() || !target) {
        return false;
    }
    const engine::Vector3 forward = eyesForward();
    const engine::Vector3 toPlayer = target->transform().position() - eyesPosition();
    const float lengths = glm::length(forward) * glm::length(toPlayer);
    // With no length there is no angle to measure; a player right at the eyes counts as in view.
    if (lengths < 1e-15f) {
        return true;
    }
    // Rounding can push the quotient just past 1, where acos gives no number.
    const float cosine = std::clamp(glm::dot(forward, toPlayer) / lengths, -1.0f, 1.0f);
    // Accepts the half space in front of him, whatever the distance or the walls between. With
    // forward (0,0,1), a player at (3,0,1) is about 72 degrees off and inside; at (3,0,-1) it is
    // about 108 and outside.
    return glm::degrees(std::acos(cosine)) <= 90.0f;
}

bool VuzBehaviour::CanAttackPlayerDoubleCheck()
{
    if (ghost || !playerZoneAccessible() || !onFinalLeg() || !targetPlayer()) {
        return false;
    }
    // Two rays start 0.15 to either side of the eyes and both must reach within 1.8 units, so an
    // edge that covers one side is enough to prevent the attack.
    const engine::Vector3 right = eyesTrans ? eyesTrans->transform().right() : transform().right();
    const engine::Vector3 eyesLow = playerEyes() - engine::Vector3{0.0f, 0.3f, 0.0f};
    // The left ray aims at the kart while he drives; the right one always at
    // the driver's eyes.
    const KartController* kart = drivenKart();
    const engine::Vector3 leftAim = kart ? kart->transform().position() : eyesLow;
    if (!rayHitsPlayer(eyesPosition() - right * 0.15f, leftAim, 1.8f, true)) {
        return false;
    }
    return rayHitsPlayer(eyesPosition() + right * 0.15f, eyesLow, 1.8f, true);
}

void VuzBehaviour::OnSawPlayerHidding()
{
    const PlayerController* target = targetPlayer();
    if (!target || !target->isHidden) {
        return;
    }
    // Set before the place is checked, so he remembers the sighting even when the place has no
    // point to walk to and his destination stays unchanged.
    sawPlayerHiding = true;
    const HidingSpot* place = target->currentHiddingPlace.get();
    if (!place || !place->enemiePositionToDiscover) {
        engine::Log::warning("the player hides in no place with a point to discover him", object().path());
        return;
    }
    setDestination(place->enemiePositionToDiscover->transform().position());
}
