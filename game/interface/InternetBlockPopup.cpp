#include "game/interface/InternetBlockPopup.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Runtime.h"

engine::StaticInstance<InternetBlockPopup> InternetBlockPopup::instance;

void InternetBlockPopup::describe(engine::TypeBuilder<InternetBlockPopup>& type)
{
    type.injectOptional(&InternetBlockPopup::view).method("Hide", &InternetBlockPopup::Hide);
}

void InternetBlockPopup::awake()
{
    if (!view) {
        view = std::make_shared<InternetBlockPopupView>();
    }
    instance.claim(*this);
}

void InternetBlockPopup::onDestroy()
{
    instance.release(*this);
    if (hidden_) {
        hidden_->trySetResult();
    }
}

engine::Task<void> InternetBlockPopup::Show(bool fromGameplay, bool canBeDismissed, bool isBlocker)
{
    view->Show(fromGameplay, canBeDismissed, isBlocker);
    if (!hidden_ || hidden_->isCompleted()) {
        hidden_.emplace();
    }
    showing_ = true;
    engine::Runtime& runtime = *engine::Runtime::current();
    runtime.time().setTimeScale(0.0);
    runtime.service<engine::AudioManager>().pauseAll();
    return hidden_->task();
}

void InternetBlockPopup::Hide()
{
    if (!showing_) {
        return;
    }
    showing_ = false;
    view->Hide();
    engine::Runtime& runtime = *engine::Runtime::current();
    runtime.time().setTimeScale(1.0);
    runtime.service<engine::AudioManager>().resumeAll();
    if (hidden_) {
        hidden_->trySetResult();
    }
}
