/*
 * Spends a rate button on its tap and records that in the preferences.
 */
#include "game/interface/RateButtonBehaviour.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "engine/ui/Button.h"

void RateButtonBehaviour::describe(engine::TypeBuilder<RateButtonBehaviour>& type)
{
    type.base<UIButtonBehaviour>("UIButtonBehaviour")
        .field("rateContent", &RateButtonBehaviour::rateContent)
        .field("rateDoneContent", &RateButtonBehaviour::rateDoneContent);
}

void RateButtonBehaviour::OnClickUIButton()
{
    // The base handling runs first, while the button has not yet been disabled here.
    UIButtonBehaviour::OnClickUIButton();
    if (btn) {
        btn->setInteractable(false);
    }
    if (rateContent) {
        rateContent->setActive(false);
    }
    if (rateDoneContent) {
        rateDoneContent->setActive(true);
    }
    // Written even when the button or either content object is not set.
    engine::Runtime::current()->preferences().setInt("rategame", 1);
}
