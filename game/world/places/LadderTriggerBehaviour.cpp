/*
 * Turns contact with the ladder's volume into climbing state, told apart by the object's tag. The
 * player's onLadder flag is written directly, while for the enemy an event with his object and
 * this ladder is raised for others to act on.
 */
#include "game/world/places/LadderTriggerBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/shared/GameplayEvents.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PositionText.h"

namespace {

void setPlayerOnLadder(bool onLadder, const engine::Object& ladder)
{
    PlayerController* player = PlayerController::instance.get();
    if (!player) {
        engine::Log::warning("no player to put on the ladder", ladder.path());
        return;
    }
    // Stay calls repeat, so only a change is logged. The write below is made every time and sets
    // the flag again if other code cleared it while he stayed inside.
    if (player->onLadder != onLadder) {
        engine::Log::info(std::string(onLadder ? "on the ladder at " : "off the ladder at ") +
                              positionText(player->transform().position()),
                          ladder.name());
    }
    player->onLadder = onLadder;
}

} // namespace

void LadderTriggerBehaviour::onTriggerStay(engine::Collider& other)
{
    if (other.object().compareTag("Player")) {
        setPlayerOnLadder(true, object());
    } else if (other.object().compareTag("Vuz")) {
        // Raised on each stay call, so listeners get repeats.
        GameplayEvents::current().ladderEntered.raise(LadderEntered{other.object(), *this});
    }
}

void LadderTriggerBehaviour::onTriggerExit(engine::Collider& other)
{
    if (other.object().compareTag("Player")) {
        setPlayerOnLadder(false, object());
    } else if (other.object().compareTag("Vuz")) {
        GameplayEvents::current().ladderLeft.raise(LadderLeft{other.object(), *this});
    }
}
