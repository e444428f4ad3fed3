#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
class Slider;
class Text;
} // namespace engine

// The age question of the first menu: the player sets an age on the slider
// and agrees; an age that rounds to `startAge` or below is refused with the
// alert, any other is stored as the whole number "Age" and ends the wait.
// The two agreement links open in the system's browser.
class AgePopup : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AgePopup>& type);
    static engine::StaticInstance<AgePopup> instance;

    void awake() override;
    void onDestroy() override;

    // Shows the popup and ends when an age is agreed. Asked again while it is
    // shown, it waits for the same answer. Without its popup object it cannot
    // ask: an error names the object and the wait ends at once, storing nothing.
    engine::Task<void> Show();
    bool isShown() const;
    void OnUpdateAge(float age);
    void ClickAgreeButton();
    void ClickUserAgreement();
    void ClickPrivacy();
    void Hide();

    engine::Ref<engine::Object> popup;
    engine::Ref<engine::Slider> ageSlider;
    engine::Ref<engine::Text> ageText;
    engine::Ref<engine::Object> alert;
    int startAge = 1;
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;

private:
    void open(const std::string& address, const char* what);

    std::optional<engine::CompletionSource<void>> agreed_;
};
