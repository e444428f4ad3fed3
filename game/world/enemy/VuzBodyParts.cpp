/*
 * Turns collisions into reactions of the enemy. The head part passes the tag of what struck it to
 * OnGetHit, while a limb passes kart hits to vuzStruckByKart, which picks between knock-out, cry
 * and nothing by the kart's current speed. The head finds the enemy through the shared instance; a
 * limb uses its own vuz reference, filled from data.
 */
#include "game/world/enemy/VuzBodyParts.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Vehicle.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/places/KartController.h"
#include "game/world/player/PlayerController.h"

namespace {

constexpr float kKnockOutSpeed = 12.0f;
constexpr float kPainSpeed = 6.0f;

float kartSpeed()
{
    const KartController* kart = KartController::instance.get();
    // No kart, or a kart without its car, counts as standing still, so neither threshold is
    // passed.
    return kart && kart->car ? kart->car->currentSpeed() : 0.0f;
}

} // namespace

void vuzStruckByKart(VuzBehaviour& vuz, bool logSpeed)
{
    const PlayerController* player = vuz.targetPlayer();
    const float speed = kartSpeed();
    if (player && player->onCar && speed > kKnockOutSpeed) {
        if (vuz.state != VuzState::ATTACK && vuz.state != VuzState::DEAD) {
            if (logSpeed) {
                engine::Log::info("Has atropellado a Vuz a " + engine::numberText(speed) + " de velocidad",
                                  vuz.object().name());
            }
            vuz.StartRagdoll();
        }
    } else if (speed > kPainSpeed) {
        // Also reached above 12 when the player isn't on the car: a speed of 15 then brings only
        // the cry. With him on it, 15 against an attacking enemy takes the first branch and does
        // nothing, not even this.
        vuz.say("vuz_pain");
    }
}

void HeadBehaviour::describe(engine::TypeBuilder<HeadBehaviour>& /*type*/) {}

void HeadBehaviour::onCollisionEnter(const engine::Collision& collision)
{
    if (!collision.object || !VuzBehaviour::instance) {
        return;
    }
    const std::string& tag = collision.object->tag();
    if (tag == "PuzleItem" || tag == "BolaTenis" || tag == "Piedra" || tag == "Balon") {
        VuzBehaviour::instance->OnGetHit(tag);
    }
}

void VuzBoneBehaviour::describe(engine::TypeBuilder<VuzBoneBehaviour>& type)
{
    type.field("vuz", &VuzBoneBehaviour::vuz);
}

void VuzBoneBehaviour::onCollisionEnter(const engine::Collision& collision)
{
    if (collision.object && collision.object->compareTag("Kart") && vuz) {
        vuzStruckByKart(*vuz, true);
    }
}
