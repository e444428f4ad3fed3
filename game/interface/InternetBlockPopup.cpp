/*
 * Freezes the game behind a connection popup and gives the caller a task that ends at the next
 * hide. Show raises the popup, stops time and audio and makes the completion source; Hide undoes
 * this and completes it, whether a button or a successful retry asked for it. showing_ guards both
 * ends, so repeated calls neither pause nor resume twice. A retry runs as a routine across frames
 * and must match the current showing before it may hide anything.
 */
#include "game/interface/InternetBlockPopup.h"

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"

engine::StaticInstance<InternetBlockPopup> InternetBlockPopup::instance{engine::InstancePolicy::FirstWins};

namespace {

void setShown(const engine::Ref<engine::Object>& shown, bool active)
{
    if (shown) {
        shown->setActive(active);
    }
}

} // namespace

void InternetBlockPopup::describe(engine::TypeBuilder<InternetBlockPopup>& type)
{
    type.field("popup", &InternetBlockPopup::popup)
        .field("closeButton", &InternetBlockPopup::closeButton)
        .field("backToMenuButton", &InternetBlockPopup::backToMenuButton)
        .field("remindLaterButton", &InternetBlockPopup::remindLaterButton)
        .field("title", &InternetBlockPopup::title)
        .field("warningPopupTitleKey", &InternetBlockPopup::warningPopupTitleKey)
        .field("blockerPopupTitleKey", &InternetBlockPopup::blockerPopupTitleKey)
        .injectOptional(&InternetBlockPopup::connectivityChecker)
        .method("ClickRetry", &InternetBlockPopup::ClickRetry)
        .method("ClickHide", &InternetBlockPopup::ClickHide)
        .method("Hide", &InternetBlockPopup::Hide)
        .routine("RetryRoutine", &InternetBlockPopup::RetryRoutine);
}

void InternetBlockPopup::awake()
{
    if (!instance.claim(*this)) {
        // The menu is loaded again: the popup kept from the first load serves.
        world().destroy(object());
        return;
    }
    // Only an object without a parent is kept by this call; a child is left to whatever holds its
    // parent.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
    setShown(popup, false);
}

void InternetBlockPopup::onDestroy()
{
    instance.release(*this);
    // Ends a showing that is still open, so code awaiting Show is not left waiting on a destroyed
    // popup.
    if (hidden_) {
        hidden_->trySetResult();
    }
}

engine::Task<void> InternetBlockPopup::Show(bool fromGameplay, bool canBeDismissed, bool isBlocker)
{
    if (!showing_) {
        showing_ = true;
        ++showings_;
        // Each showing gets a new source, since Hide moves the previous one out and completes it.
        hidden_.emplace();
        setShown(popup, true);
        showButtons(fromGameplay, canBeDismissed, isBlocker);
        engine::Runtime& runtime = *engine::Runtime::current();
        runtime.time().setTimeScale(0.0);
        runtime.service<engine::AudioManager>().pauseAll();
    }
    return hidden_->task();
}

void InternetBlockPopup::ClickRetry()
{
    if (retrying_ || !showing_) {
        return;
    }
    if (!connectivityChecker) {
        engine::Log::warning("the internet popup has no connectivity checker to retry with", object().name());
        return;
    }
    // Set before the routine starts, so a second tap during the check is dropped.
    retrying_ = true;
    startRoutine("RetryRoutine");
}

engine::Routine InternetBlockPopup::RetryRoutine()
{
    const int showing = showings_;
    // The local copy keeps the checker alive across the wait, even if the field changes meanwhile.
    const std::shared_ptr<IConnectivityChecker> checker = connectivityChecker;
    const engine::Task<bool> check = checker->IsConnectionAvailableInstantAsync({});
    co_await engine::wait::task(check);
    // Cleared before the answer is looked at, so the player can retry after a failed check too.
    retrying_ = false;
    const bool connected = check.succeeded() && check.result();
    // A check begun in showing 1 that answers during showing 2 finds the numbers unequal and hides
    // nothing.
    if (connected && showing_ && showing == showings_) {
        Hide();
    }
}

void InternetBlockPopup::ClickHide()
{
    Hide();
}

void InternetBlockPopup::Hide()
{
    if (!showing_) {
        return;
    }
    showing_ = false;
    setShown(popup, false);
    engine::Runtime& runtime = *engine::Runtime::current();
    runtime.time().setTimeScale(1.0);
    runtime.service<engine::AudioManager>().resumeAll();
    if (hidden_) {
        // Moved out and cleared before completing: if that runs waiting code at once and it calls
        // Show, the new source is not wiped here.
        engine::CompletionSource<void> pending = std::move(*hidden_);
        hidden_.reset();
        pending.trySetResult();
    }
}

// From gameplay a blocker offers back-to-menu and a warning offers remind-later; from elsewhere
// neither appears. The close button depends on canBeDismissed alone.
void InternetBlockPopup::showButtons(bool fromGameplay, bool canBeDismissed, bool isBlocker)
{
    setShown(closeButton, canBeDismissed);
    setShown(backToMenuButton, isBlocker && fromGameplay);
    setShown(remindLaterButton, fromGameplay && !isBlocker);
    if (title) {
        const std::string& key = isBlocker ? blockerPopupTitleKey : warningPopupTitleKey;
        title->setText(engine::Runtime::current()->service<engine::Localization>().translate(key));
    }
}
