/*
 * Replaces the advert service, the interstitial displayer, the connectivity check and the
 * surrounding game with objects a test steers through public fields. Calls that matter to a test
 * are written down by way of stamped(), which puts the running runtime's unscaled time in front,
 * so both order and moment can be compared. GameAroundBreaks also registers itself as the advert
 * break port while it lives, and its internet popup stays open until the test closes it.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"
#include "game/monetization/NoAdsManager.h"
#include "game/shared/AdvertBreakPort.h"
#include "game/shared/GamePorts.h"
#include "tests/game/monetization/DisplayerDouble.h"

// Doubles of what the game's advert manager works with around its breaks
// and its connection popup; each notes what it was asked, with the unscaled
// time, one line a request ("97 SimpleFadeOut loading").
namespace monetizationtest {

// Needs a current runtime. %g keeps six significant digits and drops trailing zeros: 97.0 becomes
// "97 ", 0.25 becomes "0.25 " and 1234.567 becomes "1234.57 ".
inline std::string stamped(const std::string& what)
{
    char at[32];
    std::snprintf(at, sizeof at, "%g ", engine::Runtime::current()->time().unscaledTime());
    return at + what;
}

// The advert service with a switch for interstitials removed and one for a
// rewarded advert loaded.
class SwitchableAdsManager : public NoAdsManager {
public:
    // Answers from the switch alone, so options added through AddRemoveIVAdsOption do not change
    // it.
    bool IsIVAdsRemoved() const override { return removed; }
    bool IsRVLoaded() const override { return rewardedLoaded; }

    bool removed = false;
    bool rewardedLoaded = false;
};

// Always has an interstitial; answers its display with `answer`.
class AnsweringIVDisplayer : public IVDisplayerDouble {
public:
    // Being asked leaves no note; only a display reaches shown.
    bool CanDisplayAd(const std::string&, bool) override { return canDisplay; }
    engine::Task<bool> DisplayAd(const std::string& placementName, bool) override
    {
        shown.push_back(stamped(placementName));
        co_return answer;
    }
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& info, bool ignoreAdsRemoved) override
    {
        return DisplayAd(info.placementName, ignoreAdsRemoved);
    }

    bool canDisplay = true;
    bool answer = true;
    std::vector<std::string> shown;
};

// Writing online directly changes the answers silently; set() also tells the subscribers.
class SwitchableConnectivity : public IConnectivityChecker {
public:
    engine::Event<bool>& OnConnectionStatusChanged() override { return changed; }
    bool IsConnectionAvailable() override { return online; }
    bool IsConnectionAvailableInstant() override { return online; }
    // The token is ignored, so cancelling does not alter the answer.
    engine::Task<bool> IsConnectionAvailableInstantAsync(engine::CancellationToken) override
    {
        co_return online;
    }

    // The field is written before the event is raised, so a listener that asks back hears the new
    // status. The event is raised even when the status stays the same.
    void set(bool status)
    {
        online = status;
        changed.raise(status);
    }

    bool online = true;
    engine::Event<bool> changed;
};

// The game around the breaks: its states are fields, its commands notes.
class GameAroundBreaks : public engine::Component, public AdvertBreakPort {
public:
    // The object passes itself twice because it is both the component and the port; onDestroy
    // detaches it again.
    void awake() override { GamePorts::current().advertBreak.attach(*this, *this); }
    void onDestroy() override { GamePorts::current().advertBreak.detach(*this); }

    bool travellingNow() const override { return travelling; }
    bool gameCompletedNow() const override { return gameCompleted; }
    bool cutSceneEnabledNow() const override { return cutSceneEnabled; }
    bool arcadePlayingNow() const override { return arcadePlaying; }
    bool loadingNow() const override { return loading; }
    bool pausedNow() const override { return paused; }
    std::optional<GameplayState> gameplayStateNow() const override { return gameplayState; }
    bool internetPopupActiveNow() const override { return internetPopupActive; }

    // The fade's length is left out of the note, so tests cannot tell fades apart by it.
    void SimpleFadeOut(float, const std::string& text) override { note("SimpleFadeOut " + text); }
    void SimpleFadeIn(float) override { note("SimpleFadeIn"); }
    void CloseMapWindow() override { note("CloseMapWindow"); }
    void OnEnterCutscene(bool) override { note("OnEnterCutscene"); }
    void OnExitCinematic(bool) override { note("OnExitCinematic"); }
    // A declined offer leaves no note. An accepted one is noted first, then onOffer runs, letting
    // a test change the game's state in the middle of a break, and only then does the answer come.
    engine::Task<bool> OfferRemoveAdsInBreak() override
    {
        if (!offerAccepts) {
            co_return false;
        }
        note("remove-ads offer");
        if (onOffer) {
            onOffer();
        }
        co_return true;
    }
    // Each popup gets a fresh completion source, and the task stays pending until closePopup()
    // completes it.
    engine::Task<void> ShowInternetBlockPopup(bool isBlocker) override
    {
        note(isBlocker ? "internet popup blocker" : "internet popup warning");
        popupClosed.emplace();
        co_await popupClosed->task();
    }
    // Without an earlier popup this does nothing.
    void closePopup()
    {
        if (popupClosed) {
            popupClosed->trySetResult();
        }
    }

    void note(const std::string& what) { calls.push_back(stamped(what)); }

    bool travelling = false;
    bool gameCompleted = false;
    bool cutSceneEnabled = false;
    bool arcadePlaying = false;
    bool loading = false;
    bool paused = false;
    std::optional<GameplayState> gameplayState = GameplayState::Playing;
    // A plain switch: showing or closing the popup above does not touch it.
    bool internetPopupActive = true;
    bool offerAccepts = true;
    std::function<void()> onOffer;
    std::optional<engine::CompletionSource<void>> popupClosed;
    std::vector<std::string> calls;
};

} // namespace monetizationtest
