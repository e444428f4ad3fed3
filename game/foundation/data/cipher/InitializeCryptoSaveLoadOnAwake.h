#pragma once

#include "engine/core/Component.h"

// Sets up the save cipher's per-install key when it wakes; it must wake
// before the first JSON load or save of the run.
class InitializeCryptoSaveLoadOnAwake : public engine::Component {
public:
    void awake() override;
};
