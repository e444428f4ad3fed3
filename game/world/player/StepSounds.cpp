/*
 * Picks the step sound group by exact, case-sensitive match of the surface tag; any other tag
 * gives an empty string.
 */
#include "game/world/player/StepSounds.h"

std::string stepSoundFor(const std::string& surfaceTag)
{
    if (surfaceTag == "HardSurface") {
        return "hardSurface_step";
    }
    if (surfaceTag == "StonesFloor") {
        return "stones_step";
    }
    if (surfaceTag == "Grass") {
        return "grass_step";
    }
    if (surfaceTag == "Water") {
        return "water_step";
    }
    return {};
}
