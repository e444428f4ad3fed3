#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/PlacementName.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
} // namespace engine

// What every hint panel has, whatever record it shows: its title, warning,
// video button (which asks for a rewarded advert at the panel's placement)
// and the hint's text and icon. Locked, a panel offers its video button;
// unlocked, it shows its content.
class HintInfoPanelBase : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HintInfoPanelBase>& type);

    // Wires the video button, then the panel's own buttons.
    void awake() override;

    virtual void ClickIconEventRegister() {}
    virtual void OnClickLinkedIcon() {}
    virtual void OnClickVideoButton() = 0;
    virtual void OnVideoWatched();
    virtual void OnContentUnlocked() {}
    virtual void OnContentLocked();
    virtual void OnVideoNotAvailable();
    virtual void OnVideoAvailable();
    virtual void OnContentNotAvailableToUnlock();
    virtual void OnContentAvailableToUnlock();

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> warningText;
    engine::Ref<engine::Object> videoButton;
    engine::Ref<engine::Text> videoButtonDescription;
    engine::Ref<engine::Text> informationText;
    engine::Ref<engine::Image> linkedIcon;
    engine::Ref<engine::Button> btn;
    PlacementName placementName = PlacementName::NONE;

protected:
    // The panel's record was given: it shows, its video button usable.
    void showFor();
    // The button of an authored element, its tap listeners replaced by
    // `onTap`; none (with the warning) when the element has no button.
    engine::Ref<engine::Button> wireButton(const engine::Ref<engine::Object>& element,
                                           void (HintInfoPanelBase::*onTap)(), const char* warning);
    void setLinkedIcon(const std::string& sprite);
};
