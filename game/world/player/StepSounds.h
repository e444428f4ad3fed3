#pragma once

#include <string>

// The step sound group of a floor surface tag ("HardSurface", "StonesFloor",
// "Grass", "Water"); empty for a surface without step sounds.
std::string stepSoundFor(const std::string& surfaceTag);
