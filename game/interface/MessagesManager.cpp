/*
 * Shows one translated message at a time on a shared panel, fading it in and later out. The
 * overloads with a delay wait in a routine and then call those without, which go through showNow
 * and schedule HideMessage by name. HideMessage fades the panel and leaves switching it off to
 * DisableMessage. A new message cancels the running fade and the pending hide, so the newest one
 * owns the panel.
 */
#include "game/interface/MessagesManager.h"
#include "game/foundation/utils/extensions/TweenExtensions.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

// The duration runs from the start of the fade-in: a message shown for 2 seconds fades in during
// the first 0.35, starts to fade out at 2 and is gone at about 2.25.
constexpr double kFadeIn = 0.35;
constexpr double kFadeOut = 0.25;
// Must match the name registered in describe, as the hide is scheduled and cancelled by this
// string.
constexpr const char* kHideMethod = "HideMessage";

engine::TweenManager& tweens()
{
    return engine::Runtime::current()->service<engine::TweenManager>();
}

engine::Localization& localization()
{
    return engine::Runtime::current()->service<engine::Localization>();
}

} // namespace

engine::StaticInstance<MessagesManager> MessagesManager::instance;

void MessagesManager::describe(engine::TypeBuilder<MessagesManager>& type)
{
    type.field("msgContent", &MessagesManager::msgContent)
        .field("messageText", &MessagesManager::messageText)
        .field("alpha", &MessagesManager::alpha)
        .method("HideMessage", &MessagesManager::HideMessage)
        .method("ForceHideMessage", &MessagesManager::ForceHideMessage)
        .method("DisableMessage", &MessagesManager::DisableMessage)
        .injectOptional(&MessagesManager::view);
}

void MessagesManager::awake()
{
    // The injected view is optional, but the methods below call it without a null check, so a
    // plain one fills in.
    if (!view) {
        view = std::make_shared<MessagesView>();
    }
    instance.claim(*this);
    if (!msgContent) {
        engine::Log::warning("no message panel (msgContent) assigned", logName());
        return;
    }
    canvasGroup = msgContent->getComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        engine::Log::warning("message panel " + msgContent->path() + " has no CanvasGroup", logName());
    }
    if (msgContent->activeSelf()) {
        msgContent->setActive(false);
    }
}

void MessagesManager::onDestroy()
{
    instance.release(*this);
}

void MessagesManager::ShowLocalizedMessage(const std::string& txt, float duration)
{
    if (txt.empty()) {
        return;
    }
    view->ShowLocalizedMessage(txt, duration);
    showNow(localization().translate(txt));
    if (duration != kUntilHidden) {
        // Comes after showNow, which cancels any pending hide and would drop this one too. With
        // kUntilHidden nothing is scheduled and the message stays until it is hidden or replaced.
        invoke(kHideMethod, duration);
    }
}

void MessagesManager::ShowLocalizedMessage(const std::string& txt, float duration, float delay)
{
    if (txt.empty()) {
        return;
    }
    // A delay of exactly 0 shows the message within this call, without a routine.
    if (delay == 0.0f) {
        ShowLocalizedMessage(txt, duration);
        return;
    }
    // A newer delayed message replaces one still waiting. The variant with a replacement keeps its
    // own handle, so one of each kind can be pending.
    stopRoutine(delayedShow_);
    delayedShow_ = startRoutine(showAfter(txt, duration, delay));
}

void MessagesManager::ShowLocalizedMessageWithReplace(const std::string& txt, const std::string& replace,
                                                      float duration)
{
    if (txt.empty()) {
        return;
    }
    showNow(engine::Localization::fill(localization().translate(txt), replace));
    invoke(kHideMethod, duration);
}

void MessagesManager::ShowLocalizedMessageWithReplace(const std::string& txt, const std::string& replace,
                                                      float duration, float delay)
{
    if (txt.empty()) {
        return;
    }
    if (delay == 0.0f) {
        ShowLocalizedMessageWithReplace(txt, replace, duration);
        return;
    }
    stopRoutine(delayedShowWithReplace_);
    delayedShowWithReplace_ = startRoutine(showWithReplaceAfter(txt, replace, duration, delay));
}

void MessagesManager::HideMessage()
{
    view->HideMessage();
    if (!canvasGroup) {
        // Nothing to fade: the panel goes at once.
        DisableMessage();
        return;
    }
    tweens().killAll(engine::TweenTarget(canvasGroup));
    // The manager may be destroyed during the fade, so the callback holds a Ref and tests it
    // before use.
    const engine::Ref<MessagesManager> self{*this};
    DOFade(canvasGroup, 0.0f, kFadeOut).onComplete([self] {
        if (self) {
            self->DisableMessage();
        }
    });
}

void MessagesManager::ForceHideMessage()
{
    view->ForceHideMessage();
    // Stops delayed messages still waiting, which would otherwise appear after this hide.
    stopAllRoutines();
    cancelInvoke(kHideMethod);
    HideMessage();
}

void MessagesManager::DisableMessage()
{
    if (msgContent) {
        msgContent->setActive(false);
    }
}

// Puts the text on the panel and fades it in from clear, cancelling the
// pending hide; the caller schedules the next one.
void MessagesManager::showNow(const std::string& text)
{
    if (messageText) {
        messageText->setText(text);
    } else {
        engine::Log::warning("no message text to show '" + text + "' in", logName());
    }
    if (msgContent) {
        msgContent->setActive(true);
    }
    if (canvasGroup) {
        // Killed without their end: a fade-out under way must not hide this.
        tweens().killAll(engine::TweenTarget(canvasGroup));
        canvasGroup->setAlpha(0.0f);
        DOFade(canvasGroup, alpha, kFadeIn);
    }
    // Without this, the hide scheduled for the previous message would cut the new one short.
    cancelInvoke(kHideMethod);
}

// The strings are taken by value because the routine outlives the call that started it; references
// could dangle during the wait.
engine::Routine MessagesManager::showAfter(std::string txt, float duration, float delay)
{
    co_await engine::wait::seconds(delay);
    ShowLocalizedMessage(txt, duration);
}

engine::Routine MessagesManager::showWithReplaceAfter(std::string txt, std::string replace, float duration,
                                                      float delay)
{
    co_await engine::wait::seconds(delay);
    ShowLocalizedMessageWithReplace(txt, replace, duration);
}
