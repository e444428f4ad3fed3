#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/core/Math.h"

// A noise a container makes as it opens or closes: where, how far it carries
// (metres) and the container's tag.
struct ContainerNoise {
    engine::Vector3 position{0.0f};
    float distance = 0.0f;
    std::string tag;
};

// Raised for every such noise. The enemy's hearing subscribes while he exists
// (an owned subscription, so it ends with him); with no enemy nobody hears it.
engine::Event<const ContainerNoise&>& containerNoises();
