/*
 * Passes the hide and leave requests on to the player singleton and keeps isHiddenHere in step
 * with them; with no player in the world, each request logs a warning and leaves the flag as it
 * was.
 */
#include "game/world/player/HidingSpot.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/world/player/PlayerController.h"

void HidingSpot::describe(engine::TypeBuilder<HidingSpot>& type)
{
    type.field("isHiddenHere", &HidingSpot::isHiddenHere)
        .field("camPosition", &HidingSpot::camPosition)
        .field("enemiePositionToDiscover", &HidingSpot::enemiePositionToDiscover)
        .method("OnHide", &HidingSpot::OnHide)
        .method("OnExitHide", &HidingSpot::OnExitHide);
}

void HidingSpot::OnHide()
{
    if (!PlayerController::instance) {
        engine::Log::warning("no player to hide here", object().path());
        return;
    }
    PlayerController::instance->OnEnterHiddingPlace(*this);
    // Set once the player's call has returned, so the player is taken in before the place is
    // marked.
    isHiddenHere = true;
}

void HidingSpot::OnExitHide()
{
    if (!PlayerController::instance) {
        engine::Log::warning("no player to take out of here", object().path());
        return;
    }
    PlayerController::instance->OnExitHiddingPlace(*this);
    isHiddenHere = false;
}
