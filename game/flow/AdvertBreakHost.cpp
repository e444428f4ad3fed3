/*
 * Answers an advert break's questions about the game and carries out its commands by passing them
 * to the game's singletons. From awake to onDestroy it is attached to the advertBreak port of
 * GamePorts. Each call looks its singleton up afresh, and an absent one yields false, nullopt or
 * no action, so the break can run where parts of the game are not loaded.
 */
#include "game/flow/AdvertBreakHost.h"

#include "engine/core/Object.h"
#include "engine/tasks/OperationCancelled.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GameplayPauseController.h"
#include "game/flow/TransitionManager.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/InternetBlockPopup.h"
#include "game/interface/SelectMapWindowController.h"
#include "game/purchases/RemoveAdsPopup.h"
#include "game/shared/GamePorts.h"

void AdvertBreakHost::describe(engine::TypeBuilder<AdvertBreakHost>& /*type*/) {}

void AdvertBreakHost::awake()
{
    // Must be paired with the detach in onDestroy, or the port would keep referring to a destroyed
    // component.
    GamePorts::current().advertBreak.attach(*this, *this);
}

void AdvertBreakHost::onDestroy()
{
    GamePorts::current().advertBreak.detach(*this);
}

bool AdvertBreakHost::travellingNow() const
{
    return GameManager::instance && GameManager::instance->travelling;
}

bool AdvertBreakHost::gameCompletedNow() const
{
    return GameManager::instance && GameManager::instance->gameCompleted;
}

bool AdvertBreakHost::cutSceneEnabledNow() const
{
    return GameUIManager::instance && GameUIManager::instance->cutSceneEnabled;
}

bool AdvertBreakHost::loadingNow() const
{
    return TransitionManager::instance && TransitionManager::instance->loading;
}

bool AdvertBreakHost::pausedNow() const
{
    return GameplayPauseController::instance && GameplayPauseController::instance->paused;
}

std::optional<GameplayState> AdvertBreakHost::gameplayStateNow() const
{
    // An empty result means there is no gameplay controller, which keeps that case apart from
    // every real state.
    if (!GamePlayController::instance) {
        return std::nullopt;
    }
    return GamePlayController::instance->gameplayState();
}

bool AdvertBreakHost::internetPopupActiveNow() const
{
    // A popup that exists but is hidden does not count; its object must be active in the
    // hierarchy.
    return InternetBlockPopup::instance && InternetBlockPopup::instance->object().activeInHierarchy();
}

void AdvertBreakHost::SimpleFadeOut(float duration, const std::string& text)
{
    if (TransitionManager::instance) {
        TransitionManager::instance->SimpleFadeOut(duration, text);
    }
}

void AdvertBreakHost::SimpleFadeIn(float duration)
{
    if (TransitionManager::instance) {
        TransitionManager::instance->SimpleFadeIn(duration);
    }
}

void AdvertBreakHost::CloseMapWindow()
{
    if (SelectMapWindowController::instance) {
        SelectMapWindowController::instance->CloseWindow();
    }
}

void AdvertBreakHost::OnEnterCutscene(bool ownCamera)
{
    if (GameUIManager::instance) {
        GameUIManager::instance->OnEnterCutscene(ownCamera);
    }
}

void AdvertBreakHost::OnExitCinematic(bool ownCamera)
{
    if (GameUIManager::instance) {
        GameUIManager::instance->OnExitCinematic(ownCamera);
    }
}

engine::Task<bool> AdvertBreakHost::OfferRemoveAdsInBreak()
{
    RemoveAdsPopup* popup = RemoveAdsPopup::instance.get();
    // False tells the caller that no offer was opened, either for want of a popup or because
    // ShowPlacement declined the placement.
    if (!popup || !popup->ShowPlacement(RemoveAdsPopup::removeAdsPlacement_ID)) {
        co_return false;
    }
    // Only cancellation is absorbed; any other exception leaves through the task to whoever awaits
    // it.
    try {
        co_await popup->ShowAndWaitToContinue(RemoveAdsPopup::removeAdsPlacement_ID);
    } catch (const engine::OperationCancelled&) {
        // The popup went while open: the offer is over all the same.
    }
    // True says that the offer was made and is over, not that anything was bought.
    co_return true;
}

engine::Task<void> AdvertBreakHost::ShowInternetBlockPopup(bool isBlocker)
{
    // Without a popup the task completes at once, so a caller awaiting it is not held up.
    if (!InternetBlockPopup::instance) {
        co_return;
    }
    try {
        // The task lasts as long as Show does; cancellation ends it normally, while other
        // exceptions pass on to the caller.
        co_await InternetBlockPopup::instance->Show(true, false, isBlocker);
    } catch (const engine::OperationCancelled&) {
        // The popup went while shown.
    }
}
