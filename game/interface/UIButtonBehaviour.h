#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Button;
class Object;
} // namespace engine

// An on-screen button's link to the router: a tap on the button of its
// object sends its key, item and sound to UIEventsManager, and a finger
// going down on it sends the key for the press path. It wires itself once,
// when it starts; its key, item and sound never change afterwards.
class UIButtonBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<UIButtonBehaviour>& type);

    void start() override;

    // The tap: what a button's click calls.
    virtual void OnClickUIButton();
    void OnPointerDown();

    // The key sent to the router.
    std::string eventName;
    // Passed to the router as the button's item; may be empty.
    engine::Ref<engine::Object> itemRef;
    // The sound group played on a tap; empty is silent.
    std::string soundName = "click_button";
    // The button of the same object, found when the component starts.
    engine::Ref<engine::Button> btn;
};
