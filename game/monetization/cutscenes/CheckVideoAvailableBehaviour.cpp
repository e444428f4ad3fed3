/*
 * Runs a polling routine between onEnable and onDisable that copies the manager's IsRVLoaded into
 * the button's interactable state.
 */
#include "game/monetization/cutscenes/CheckVideoAvailableBehaviour.h"

#include "engine/ui/Button.h"
#include "game/monetization/IAdsManager.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"

void CheckVideoAvailableBehaviour::describe(engine::TypeBuilder<CheckVideoAvailableBehaviour>& type)
{
    type.injectOptional(&CheckVideoAvailableBehaviour::adsManager)
        .routine("UpdateButton", &CheckVideoAvailableBehaviour::UpdateButton);
}

void CheckVideoAvailableBehaviour::awake()
{
    // UpdateButton uses the manager without a null check, so a missing one is replaced here.
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
}

void CheckVideoAvailableBehaviour::onEnable()
{
    // Started by name so that onDisable can stop it; both must match the name registered in
    // describe.
    startRoutine("UpdateButton");
}

void CheckVideoAvailableBehaviour::onDisable()
{
    stopRoutine("UpdateButton");
}

engine::Routine CheckVideoAvailableBehaviour::UpdateButton()
{
    for (;;) {
        // Looked up on each pass; without a button the routine just keeps waiting.
        if (const engine::Ref<engine::Button> button = getComponent<engine::Button>()) {
            button->setInteractable(adsManager->IsRVLoaded());
        }
        co_await engine::wait::seconds(1.0);
    }
}
