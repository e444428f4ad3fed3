/*
 * Answers the hide button straight from the player's fields and keeps only a reference, so the
 * player must outlive it.
 */
#include "game/world/player/PlayerHidingPort.h"

#include "game/world/player/HidingSpot.h"
#include "game/world/player/PlayerController.h"

bool PlayerHidingPort::isHidden() const
{
    return player_.isHidden;
}

bool PlayerHidingPort::hasHidingPlace() const
{
    return static_cast<bool>(player_.currentHiddingPlace);
}

// Standing next to a place gives false: the place itself must have him hidden.
bool PlayerHidingPort::hiddenInPlace() const
{
    return player_.currentHiddingPlace && player_.currentHiddingPlace->isHiddenHere;
}

void PlayerHidingPort::HideInPlace()
{
    if (player_.currentHiddingPlace) {
        player_.currentHiddingPlace->OnHide();
    }
}

void PlayerHidingPort::LeavePlace()
{
    if (player_.currentHiddingPlace) {
        player_.currentHiddingPlace->OnExitHide();
    }
}
