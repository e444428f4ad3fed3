/*
 * Keeps a check box, its button's tap listener and the stored setting in step. Initialize finds
 * the button and the other boxes of the same type, then Refresh reads the setting, and
 * UpdateEvents and UpdateGraphics follow from isEnabled. Except for the remove-ads type, a tap
 * ends in OnSelect or OnUnselect changing isEnabled and running those two updates again.
 */
#include "game/interface/CustomCheckboxBehaviour.h"

#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/purchases/IIAPService.h"
#include "game/purchases/PurchaseManager.h"
#include "game/shared/GamePorts.h"

void CustomCheckboxBehaviour::describe(engine::TypeBuilder<CustomCheckboxBehaviour>& type)
{
    type.field("checkBoxType", &CustomCheckboxBehaviour::checkBoxType)
        .field("enabledValue", &CustomCheckboxBehaviour::enabledValue)
        .field("checkGraphic", &CustomCheckboxBehaviour::checkGraphic)
        .injectOptional(&CustomCheckboxBehaviour::iAPService)
        .method("Refresh", &CustomCheckboxBehaviour::Refresh)
        .method("OnSelect", &CustomCheckboxBehaviour::OnSelect)
        .method("OnUnselect", &CustomCheckboxBehaviour::OnUnselect);
}

void CustomCheckboxBehaviour::start()
{
    Initialize();
}

void CustomCheckboxBehaviour::onEnable()
{
    // Before its start the box has not found its group yet: Initialize
    // refreshes it then.
    if (started_) {
        Refresh();
    }
}

void CustomCheckboxBehaviour::Initialize()
{
    btn = getComponent<engine::Button>();
    // Cleared first so that a second Initialize does not list the same boxes twice.
    otherChecks.clear();
    for (const engine::Ref<CustomCheckboxBehaviour>& other :
         world().findObjectsOfType<CustomCheckboxBehaviour>()) {
        if (other.get() != this && other->checkBoxType == checkBoxType) {
            otherChecks.push_back(other);
        }
    }
    started_ = true;
    Refresh();
}

void CustomCheckboxBehaviour::Refresh()
{
    SettingsPort* settings = GamePorts::current().settings.get();
    // Without a settings port the box reads as unchecked.
    isEnabled = settings && settings->settingsValueNow(checkBoxType) == enabledValue;
    UpdateEvents();
    UpdateGraphics();
}

void CustomCheckboxBehaviour::UpdateEvents()
{
    if (!btn) {
        // Asked before its start (the remove-ads refresh): the button is
        // already there.
        btn = getComponent<engine::Button>();
    }
    if (!btn) {
        engine::Log::warning("Un checkbox de tipo " + std::string(engine::enumName(checkBoxType)) +
                                 " no tiene Button",
                             logName());
        return;
    }
    // Each update replaces the listener, so one tap makes one call however often the box is
    // refreshed.
    btn->onClick.removeAllRuntimeListeners();
    const engine::Ref<CustomCheckboxBehaviour> self{*this};
    // Fixed when the listener is made, so UpdateEvents must run after every change of isEnabled. A
    // lone checked box gets false and its next tap unchecks it; a checked box in a group gets
    // true, and OnSelect then ignores the tap.
    const bool selects = !isEnabled || isMultipleCheck();
    btn->onClick.addListener([self, selects] {
        if (!self) {
            return;
        }
        if (selects) {
            self->OnSelect();
        } else {
            self->OnUnselect();
        }
    });
}

void CustomCheckboxBehaviour::OnSelect()
{
    if (isEnabled && isMultipleCheck()) {
        return;
    }
    if (checkBoxType == CheckBoxType::REMOVE_ADS) {
        if (iAPService && PurchaseManager::instance) {
            iAPService->BuyProductID(PurchaseManager::instance->RemoveAdsIAPName(), false);
        } else {
            engine::Log::warning("no purchase service to buy the removal of adverts", logName());
        }
        // Leaves isEnabled and the check mark alone, since buying is only requested here.
        return;
    }
    isEnabled = true;
    if (SettingsPort* settings = GamePorts::current().settings.get()) {
        settings->SetSettingsValue(checkBoxType, enabledValue);
    }
    UpdateEvents();
    UpdateGraphics();
    // Runs after the new value is stored. A box that has a group of its own only clears its mark
    // in OnUnselect.
    for (const engine::Ref<CustomCheckboxBehaviour>& other : otherChecks) {
        if (other) {
            other->OnUnselect();
        }
    }
    playSwitchSound();
}

void CustomCheckboxBehaviour::OnUnselect()
{
    if (checkBoxType == CheckBoxType::REMOVE_ADS) {
        return;
    }
    isEnabled = false;
    UpdateEvents();
    UpdateGraphics();
    // Only a lone box stores 0. In a group, if the box for 2 has just stored 2, the box for 1 must
    // not overwrite it while it unchecks.
    if (!isMultipleCheck()) {
        if (SettingsPort* settings = GamePorts::current().settings.get()) {
            settings->SetSettingsValue(checkBoxType, 0);
        }
        playSwitchSound();
    }
}

void CustomCheckboxBehaviour::UpdateGraphics()
{
    if (checkGraphic) {
        checkGraphic->setActive(isEnabled);
    }
}

void CustomCheckboxBehaviour::playSwitchSound() const
{
    engine::Runtime::current()->service<engine::AudioManager>().play("click_switch", 1.0f);
}
