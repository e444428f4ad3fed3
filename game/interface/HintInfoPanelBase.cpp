/*
 * Wires a hint panel's buttons once and then switches its elements between states. On awake the
 * video button is kept in btn, which the two video availability methods toggle later, and the
 * ClickIconEventRegister hook lets a derived panel wire its own. A derived panel calls showFor
 * when it is given a record, and picks the locked or unlocked state itself.
 */
#include "game/interface/HintInfoPanelBase.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/HintElements.h"

namespace {
constexpr const char* kNoVideoButton = "El botón de video no tiene Button";
constexpr const char* kUnlockSound = "hints_notification";
} // namespace

void HintInfoPanelBase::describe(engine::TypeBuilder<HintInfoPanelBase>& type)
{
    type.field("title", &HintInfoPanelBase::title)
        .field("warningText", &HintInfoPanelBase::warningText)
        .field("videoButton", &HintInfoPanelBase::videoButton)
        .field("videoButtonDescription", &HintInfoPanelBase::videoButtonDescription)
        .field("informationText", &HintInfoPanelBase::informationText)
        .field("linkedIcon", &HintInfoPanelBase::linkedIcon)
        .field("placementName", &HintInfoPanelBase::placementName)
        .method("OnClickVideoButton", &HintInfoPanelBase::OnClickVideoButton)
        .method("OnClickLinkedIcon", &HintInfoPanelBase::OnClickLinkedIcon);
}

void HintInfoPanelBase::awake()
{
    btn = wireButton(videoButton, &HintInfoPanelBase::OnClickVideoButton, kNoVideoButton);
    ClickIconEventRegister();
}

engine::Ref<engine::Button> HintInfoPanelBase::wireButton(const engine::Ref<engine::Object>& element,
                                                          void (HintInfoPanelBase::*onTap)(),
                                                          const char* warning)
{
    engine::Ref<engine::Button> button =
        element ? element->getComponent<engine::Button>() : engine::Ref<engine::Button>{};
    if (!button) {
        engine::Log::warning(warning, logName());
        return {};
    }
    // The listener tests this reference at each tap and does nothing once it is empty. The call
    // through onTap is virtual, so a derived panel's override runs.
    const engine::Ref<HintInfoPanelBase> self{*this};
    // Clearing first keeps a second wiring from running the handler twice per tap.
    button->onClick.removeAllRuntimeListeners();
    button->onClick.addListener([self, onTap] {
        if (self) {
            ((*self).*onTap)();
        }
    });
    return button;
}

void HintInfoPanelBase::showFor()
{
    object().setActive(true);
    // Undoes an earlier OnVideoNotAvailable, so a disabled button does not carry over to the next
    // record.
    OnVideoAvailable();
}

void HintInfoPanelBase::setLinkedIcon(const std::string& sprite)
{
    // An empty name leaves the sprite already on the image.
    if (linkedIcon && !sprite.empty()) {
        linkedIcon->setSprite(sprite);
    }
}

void HintInfoPanelBase::OnVideoWatched()
{
    hints::playSound(kUnlockSound);
}

void HintInfoPanelBase::OnContentLocked()
{
    hints::show(warningText, false);
}

void HintInfoPanelBase::OnVideoNotAvailable()
{
    if (btn) {
        btn->setInteractable(false);
    }
}

void HintInfoPanelBase::OnVideoAvailable()
{
    if (btn) {
        btn->setInteractable(true);
    }
}

void HintInfoPanelBase::OnContentNotAvailableToUnlock()
{
    // Hides the button altogether, whereas OnVideoNotAvailable leaves it in place and only stops
    // it from taking taps.
    hints::show(videoButton, false);
    hints::show(warningText, true);
}

void HintInfoPanelBase::OnContentAvailableToUnlock()
{
    // A virtual call, so a panel that overrides OnContentLocked also gets its own locked layout
    // here.
    OnContentLocked();
}
