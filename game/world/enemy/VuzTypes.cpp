/*
 * Tests a state against a fixed list of five; a state not listed there, NONE included, counts as
 * not busy.
 */
#include "game/world/enemy/VuzTypes.h"

bool isVuzBusyState(VuzState state)
{
    return state == VuzState::SLEEP || state == VuzState::DEAD || state == VuzState::HIT ||
           state == VuzState::TOMB || state == VuzState::ATTACK;
}
