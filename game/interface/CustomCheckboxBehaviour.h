#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/GameFlowTypes.h"

namespace engine {
class Button;
class Object;
} // namespace engine
class IIAPService;

// A settings check box on a button: it shows whether the game manager's
// setting of its type holds its value, and a tap writes that value (or 0,
// for a lone flag box). Boxes of one type active together when they start
// form a radio group that always keeps one member checked. The remove-ads
// box starts the purchase instead; it checks itself only when the stored
// setting changes and the game manager refreshes it.
class CustomCheckboxBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CustomCheckboxBehaviour>& type);

    void start() override;
    void onEnable() override;

    void Initialize();
    void Refresh();
    void UpdateEvents();
    void OnSelect();
    void OnUnselect();
    virtual void UpdateGraphics();

    bool isMultipleCheck() const { return !otherChecks.empty(); }

    CheckBoxType checkBoxType = CheckBoxType::TUTORIAL;
    // The setting value this box stands for: a quality level, a language
    // number, or 1 for a flag.
    int enabledValue = 1;
    bool isEnabled = false;
    engine::Ref<engine::Object> checkGraphic;
    std::vector<engine::Ref<CustomCheckboxBehaviour>> otherChecks;
    engine::Ref<engine::Button> btn;
    std::shared_ptr<IIAPService> iAPService;

private:
    void playSwitchSound() const;

    bool started_ = false;
};
