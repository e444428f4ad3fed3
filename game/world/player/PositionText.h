#pragma once

#include <string>

#include "engine/core/Math.h"

// A position for the log: "(1.25, 0.62, -3.00)", two decimals each.
std::string positionText(const engine::Vector3& position);
