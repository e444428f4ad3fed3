/*
 * Builds log text with fixed decimals: {1, 2.5, -3} gives "(1.00, 2.50, -3.00)".
 */
#include "game/world/player/PositionText.h"

#include "engine/base/Numbers.h"

std::string positionText(const engine::Vector3& position)
{
    return "(" + engine::formatFixed(position.x, 2) + ", " + engine::formatFixed(position.y, 2) + ", " +
           engine::formatFixed(position.z, 2) + ")";
}
