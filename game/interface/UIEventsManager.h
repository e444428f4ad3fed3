#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

// The button router: each key tapped this frame (by the window's key map
// or an input script) works the button of the object named after that key,
// when that button can be worked now, as a tap on it would.
class UIEventsManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<UIEventsManager>& type);
    static engine::StaticInstance<UIEventsManager> instance;

    void awake() override;
    void onDestroy() override;
    void update() override;

    // Works the button of that key; false when no such button can be worked.
    bool OnClickButton(const std::string& key);
};
