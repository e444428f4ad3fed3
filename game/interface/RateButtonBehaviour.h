#pragma once

#include "engine/core/Ref.h"
#include "game/interface/UIButtonBehaviour.h"

// A rate button: its tap goes to the router (normally "rate_clickevent",
// the store's review), then the button is spent: no longer interactable,
// its done content in place of its call to rate, and the stored int
// "rategame" = 1.
class RateButtonBehaviour : public UIButtonBehaviour {
public:
    static void describe(engine::TypeBuilder<RateButtonBehaviour>& type);

    void OnClickUIButton() override;

    engine::Ref<engine::Object> rateContent;
    engine::Ref<engine::Object> rateDoneContent;
};
