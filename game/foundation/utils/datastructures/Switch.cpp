/*
 * Stores the new state before raising the event, so listeners reading State() see it.
 */
#include "game/foundation/utils/datastructures/Switch.h"

void Switch::TurnOn()
{
    state_ = true;
    OnSwitch.raise(true);
}

void Switch::TurnOff()
{
    state_ = false;
    OnSwitch.raise(false);
}
