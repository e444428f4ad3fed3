#pragma once

#include "engine/core/Component.h"

// Keeps its object alive across scene loads.
class DontDestroyOnLoadBehaviour : public engine::Component {
public:
    void awake() override;
};
