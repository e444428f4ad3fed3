/*
 * Unlocks remove-ads through the game manager's settings port and reads the unlocked state back
 * from the preferences. A purchase and the refresh after a store start both run as routines,
 * because the manager may not exist yet when they begin.
 */
#include "game/purchases/IAPDataRemoveAdsBehaviour.h"

#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "game/purchases/IAPMessagesWindowController.h"
#include "game/purchases/IIAPService.h"
#include "game/shared/GamePorts.h"

namespace {

constexpr const char* kRemoveAdsKey = "removeads_enabled";

bool gameManagerPresent()
{
    return GamePorts::current().removeAdsSetting.get() != nullptr;
}

} // namespace

void IAPDataRemoveAdsBehaviour::describe(engine::TypeBuilder<IAPDataRemoveAdsBehaviour>& type)
{
    type.base<IAPDataInfoBehaviour>("IAPDataInfoBehaviour");
}

void IAPDataRemoveAdsBehaviour::OnServiceGiven()
{
    // Runs after the receipts were raised, because the service raises OnInitializationSuccess
    // last.
    IAPService->OnInitializationSuccess().subscribe([this] { startRoutine(RefreshCheckboxes()); },
                                                    lifetime());
}

bool IAPDataRemoveAdsBehaviour::CheckIfAlreadyUnlocked() const
{
    // A missing key reads as 0 and so counts as locked; only exactly 1 is unlocked.
    return engine::Runtime::current()->preferences().getInt(kRemoveAdsKey, 0) == 1;
}

void IAPDataRemoveAdsBehaviour::Purchase()
{
    if (CheckIfAlreadyUnlocked()) {
        return;
    }
    startRoutine(PurchaseAfterGameManager());
}

engine::Routine IAPDataRemoveAdsBehaviour::PurchaseAfterGameManager()
{
    while (!gameManagerPresent()) {
        co_await engine::wait::realtime(kGameManagerPollSeconds);
    }
    // No co_await lies between the loop's last check and this call, so the port is not kept across
    // a wait.
    GamePorts::current().removeAdsSetting.get()->SetSettingsValue(CheckBoxType::REMOVE_ADS, 1);
    IAPDataInfoBehaviour::Purchase();
    // The setting is written by now, so a missing window controller only skips the message.
    if (IAPMessagesWindowController::instance) {
        IAPMessagesWindowController::instance->ShowCompletedWindow();
    }
}

engine::Routine IAPDataRemoveAdsBehaviour::RefreshCheckboxes()
{
    // With no stored 1 there is nothing to write back, so the routine ends without waiting for the
    // manager.
    if (!CheckIfAlreadyUnlocked()) {
        co_return;
    }
    while (!gameManagerPresent()) {
        co_await engine::wait::realtime(kGameManagerPollSeconds);
    }
    GamePorts::current().removeAdsSetting.get()->SetSettingsValue(CheckBoxType::REMOVE_ADS, 1);
}
