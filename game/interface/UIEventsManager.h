#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

struct ButtonCall;

namespace engine {
class Object;
}

// The button router, one per run (its object survives scene loads): every
// button hands it its key, its item and its sound, and it plays the sound and
// makes the calls the key names (ButtonRoutes.h). The keys tapped by the
// window's key map or an input script work the shown button of the object
// named after the key, as a tap on it would.
class UIEventsManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<UIEventsManager>& type);
    static engine::StaticInstance<UIEventsManager> instance;

    void awake() override;
    void onDestroy() override;
    void update() override;

    // A tap: the sound first (none when `soundName` is empty), then the
    // route of the lower-cased key; a key outside the table does nothing
    // more, and a call whose target is absent is skipped with a warning.
    void OnClickedUI(const std::string& key, const engine::Ref<engine::Object>& item,
                     const std::string& soundName);
    // A finger going down: only the interact button acts, at once and silently.
    void OnPressedUI(const std::string& key, const engine::Ref<engine::Object>& item,
                     const std::string& soundName);

    // Works the button of that key; false when no such button can be worked.
    bool OnClickButton(const std::string& key);

private:
    // False when the call's target or its method is absent.
    bool call(const ButtonCall& call, const engine::Ref<engine::Object>& item, const std::string& key);
};
