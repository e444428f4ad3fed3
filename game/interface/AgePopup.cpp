/*
 * Asks the player's age and lets callers await the answer. Show opens the popup and creates a
 * completion source in agreed_, which every caller shares while the question is open.
 * ClickAgreeButton checks the slider, stores an accepted age and calls Hide, which closes the
 * popup and completes the source. Hide called by itself, or the destruction of the component, ends
 * the wait as well, with no age stored, so a finished Show does not prove that an age exists.
 */
#include "game/interface/AgePopup.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

engine::StaticInstance<AgePopup> AgePopup::instance;

namespace {

constexpr const char* kAgeKey = "Age";

} // namespace

void AgePopup::describe(engine::TypeBuilder<AgePopup>& type)
{
    type.field("popup", &AgePopup::popup)
        .field("ageSlider", &AgePopup::ageSlider)
        .field("ageText", &AgePopup::ageText)
        .field("alert", &AgePopup::alert)
        .field("startAge", &AgePopup::startAge)
        .field("userAgreementUrl", &AgePopup::userAgreementUrl)
        .field("privacyPolicyUrl", &AgePopup::privacyPolicyUrl)
        .method("OnUpdateAge", &AgePopup::OnUpdateAge)
        .method("ClickAgreeButton", &AgePopup::ClickAgreeButton)
        .method("ClickUserAgreement", &AgePopup::ClickUserAgreement)
        .method("ClickPrivacy", &AgePopup::ClickPrivacy)
        .method("Hide", &AgePopup::Hide);
}

void AgePopup::awake()
{
    instance.claim(*this);
    const float start = static_cast<float>(startAge);
    if (ageSlider) {
        // Set silently and before the listener is added, so that the first text comes from the
        // single OnUpdateAge call below.
        ageSlider->setValueWithoutNotify(start);
        engine::Ref<AgePopup> self{*this};
        ageSlider->onValueChanged.addListener(
            [self](float age) {
                // The reference is tested at each call, so a late notification does not reach a
                // popup that is gone.
                if (self) {
                    self->OnUpdateAge(age);
                }
            },
            lifetime());
    }
    // Read back from the slider, so that the text shows the value it really holds.
    OnUpdateAge(ageSlider ? ageSlider->value() : start);
}

void AgePopup::onDestroy()
{
    instance.release(*this);
    // Whoever waits is not left waiting for a popup that is gone.
    if (agreed_) {
        agreed_->trySetResult();
    }
}

engine::Task<void> AgePopup::Show()
{
    if (!popup) {
        engine::Log::error("the age popup has no popup object to ask with; no age is asked", object().name());
        co_return;
    }
    // A source that is already there means the question is open; a second caller skips the opening
    // and joins the wait.
    if (!agreed_) {
        agreed_.emplace();
        popup->setActive(true);
        engine::Log::info("the age popup asks for the age", object().name());
    }
    // The task is held in this coroutine because Hide empties agreed_ before the waiter resumes.
    const engine::Task<void> answered = agreed_->task();
    co_await answered;
}

bool AgePopup::isShown() const
{
    return popup && popup->activeSelf();
}

void AgePopup::OnUpdateAge(float age)
{
    // Moving the slider takes away the alert of an earlier refusal.
    if (alert) {
        alert->setActive(false);
    }
    if (ageText) {
        ageText->setText(engine::numberText(age));
    }
}

void AgePopup::ClickAgreeButton()
{
    const float chosen = ageSlider ? ageSlider->value() : static_cast<float>(startAge);
    // Compared as stored, so that no age at or below the bound is ever kept.
    const int age = engine::roundToInt(chosen);
    // With startAge at 1, a slider at 1.4 rounds to 1 and is refused; 1.6 rounds to 2 and is
    // stored.
    if (age <= startAge) {
        engine::Log::info("the age " + std::to_string(age) + " is refused", object().name());
        if (alert) {
            alert->setActive(true);
        }
        return;
    }
    // Stored before Hide, so that whoever resumes from Show can already read the age.
    engine::Runtime::current()->preferences().setInt(kAgeKey, age);
    engine::Log::info("Age stored: " + std::to_string(age), object().name());
    Hide();
}

void AgePopup::ClickUserAgreement()
{
    open(userAgreementUrl, "terms of use");
}

void AgePopup::ClickPrivacy()
{
    open(privacyPolicyUrl, "privacy policy");
}

void AgePopup::Hide()
{
    if (popup) {
        popup->setActive(false);
    }
    if (agreed_) {
        // Moved out first: the waiter may ask again as it resumes.
        engine::CompletionSource<void> pending = std::move(*agreed_);
        // Moving out of an optional leaves it engaged; without the reset the next Show would join
        // the spent source and not open the popup.
        agreed_.reset();
        pending.trySetResult();
    }
}

void AgePopup::open(const std::string& address, const char* what)
{
    if (address.empty()) {
        engine::Log::warning(std::string("the age popup has no address for the ") + what, object().name());
        return;
    }
    engine::Runtime::current()->service<engine::PlatformServices>().openUrl(address);
}
