#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"

class IAdsManager;

// Keeps the button of its object enabled only while a rewarded advert is
// loaded, checked once a second of game time while it is enabled.
class CheckVideoAvailableBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CheckVideoAvailableBehaviour>& type);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    engine::Routine UpdateButton();

    std::shared_ptr<IAdsManager> adsManager;
};
