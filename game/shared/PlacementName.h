/*
 * Fixes the number and the text of each advert placement, the two forms in which scenes may author
 * it. The enum carries the numbers and the EnumNames table the texts, so a new placement needs an
 * entry in both.
 */
#pragma once

#include "engine/core/EnumNames.h"

// The game's advert placements. A placement is sent as the name of its
// value ("HINT_UNLOCKITEM_RADAR1"); scenes author it by name or number.
enum class PlacementName {
    // Sits below the run from 0 to 14, so a zero-initialised placement is STARTUP and not NONE; a
    // field meant to start empty has to say NONE.
    NONE = -1,
    // The numbers are written out because scenes may hold them: changing one would turn an
    // authored 5 into something other than EXTRALIFE.
    STARTUP = 0,
    BACK_TO_MENU = 1,
    LOSE_LIFE = 2,
    GAMEOVER = 3,
    GHOST_MODE = 4,
    EXTRALIFE = 5,
    HINT_UNLOCKPUZLE_LOCATION = 6,
    HINT_UNLOCKITEM_LOCATION = 7,
    HINT_UNLOCKPUZLE_LINKEDITEM = 8,
    HINT_UNLOCKITEM_LINKEDPUZLE = 9,
    HINT_UNLOCKPUZLE_INFO = 10,
    HINT_UNLOCKITEM_RADAR1 = 11,
    RECHARGE_WEAPON = 12,
    CHARGE_ARCADE_MACHINE = 13,
    COMPLETE_INTERACTION = 14
};

template <>
struct engine::EnumNames<PlacementName> {
    // Each text repeats its enumerator letter for letter. Renaming one side alone would part the
    // code from the names that scenes author.
    static constexpr engine::EnumName<PlacementName> names[]{
        {PlacementName::NONE, "NONE"},
        {PlacementName::STARTUP, "STARTUP"},
        {PlacementName::BACK_TO_MENU, "BACK_TO_MENU"},
        {PlacementName::LOSE_LIFE, "LOSE_LIFE"},
        {PlacementName::GAMEOVER, "GAMEOVER"},
        {PlacementName::GHOST_MODE, "GHOST_MODE"},
        {PlacementName::EXTRALIFE, "EXTRALIFE"},
        {PlacementName::HINT_UNLOCKPUZLE_LOCATION, "HINT_UNLOCKPUZLE_LOCATION"},
        {PlacementName::HINT_UNLOCKITEM_LOCATION, "HINT_UNLOCKITEM_LOCATION"},
        {PlacementName::HINT_UNLOCKPUZLE_LINKEDITEM, "HINT_UNLOCKPUZLE_LINKEDITEM"},
        {PlacementName::HINT_UNLOCKITEM_LINKEDPUZLE, "HINT_UNLOCKITEM_LINKEDPUZLE"},
        {PlacementName::HINT_UNLOCKPUZLE_INFO, "HINT_UNLOCKPUZLE_INFO"},
        {PlacementName::HINT_UNLOCKITEM_RADAR1, "HINT_UNLOCKITEM_RADAR1"},
        {PlacementName::RECHARGE_WEAPON, "RECHARGE_WEAPON"},
        {PlacementName::CHARGE_ARCADE_MACHINE, "CHARGE_ARCADE_MACHINE"},
        {PlacementName::COMPLETE_INTERACTION, "COMPLETE_INTERACTION"},
    };
};
