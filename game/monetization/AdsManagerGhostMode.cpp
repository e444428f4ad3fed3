// The ghost-mode advert breaks of AdsManager.
#include <cstdio>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/foundation/utils/time/ITimeAdapter.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/cutscenes/CutsceneAboutToEnd.h"
#include "game/monetization/cutscenes/CutsceneAdEventListener.h"
#include "game/monetization/cutscenes/GhostCutscenes.h"
#include "game/shared/AdvertBreakPort.h"

namespace {

// Milliseconds between two tests of a blocked break. GhostModeLoop waits this instead of the full
// interval.
constexpr int kBlockedRetryMilliseconds = 2500;
// Counted from the SimpleFadeOut call, not from the end of the fade.
constexpr int kFadedOutMilliseconds = 2000;
// How long game time runs at scale 1 after the advert before resumeCutscene stops it again.
constexpr int kFrozenAgainMilliseconds = 314;
constexpr int kClosingFadeMilliseconds = 1500;
constexpr const char* kAdvertSignal = "ShowAd";

void setTimeScale(double scale)
{
    engine::Runtime::current()->time().setTimeScale(scale);
}

engine::AudioManager& audio()
{
    return engine::Runtime::current()->service<engine::AudioManager>();
}

// %g keeps six significant digits and drops trailing zeros, so 1.0 gives "1" and 0.25 gives
// "0.25". Its longest result fits well within the 32 characters.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A listener's wait, ended also when the listener went before its signal.
engine::Task<void> untilSignal(engine::Task<bool> signal)
{
    try {
        // The bool answer is dropped, so a caller cannot tell a signal from a cancellation. That
        // is why PlayBreakCutscene calls throwIfGone after each of these waits.
        co_await signal;
    } catch (const engine::OperationCancelled&) {
    }
}

// After a wait that does not end with its owner: the manager is gone.
void throwIfGone(const engine::CancellationToken& owner)
{
    if (owner.isCancellationRequested()) {
        throw engine::OperationCancelled();
    }
}

bool hasAdvertSignal(const engine::TimelineDirector& director)
{
    if (!director.timeline()) {
        return false;
    }
    // A marker on any track will do. A timeline without tracks or markers gives false.
    for (const engine::TimelineTrack& track : director.timeline()->tracks()) {
        for (const engine::SignalMarker& marker : track.markers) {
            if (marker.method == kAdvertSignal) {
                return true;
            }
        }
    }
    return false;
}

// Empty when the cutscene has what a break plays it with.
std::string faultOf(const engine::Object& cutscene)
{
    // Only the first fault found is reported, so a cutscene lacking several things shows them one
    // at a time.
    if (!cutscene.getComponent<CutsceneAdEventListener>()) {
        return "has no CutsceneAdEventListener";
    }
    if (!cutscene.getComponent<CutsceneAboutToEnd>()) {
        return "has no CutsceneAboutToEnd";
    }
    const engine::Ref<engine::TimelineDirector> director = cutscene.getComponent<engine::TimelineDirector>();
    if (!director || !hasAdvertSignal(*director)) {
        return std::string("has no advert signal (a timeline signal calling ") + kAdvertSignal + ")";
    }
    return {};
}

// The frozen cutscene goes on a moment after the advert, on unscaled time
// again, with game time stopped until the break ends.
engine::Task<void> resumeCutscene(std::shared_ptr<ITimeAdapter> time,
                                  engine::Ref<engine::TimelineDirector> director,
                                  engine::CancellationToken owner)
{
    // PlayBreakCutscene sets the scale to 1 right after starting this task, so game time runs
    // during the wait. If the manager goes meanwhile, the wait throws and the scale is left alone.
    co_await time->Delay(kFrozenAgainMilliseconds, owner);
    setTimeScale(0.0);
    if (director) {
        // The break paused the director in Scaled mode. With the scale at 0 it would stand still
        // there, so the mode changes before it plays.
        director->setUpdateMode(engine::DirectorUpdateMode::Unscaled);
        director->play();
    }
}

} // namespace

void AdsManager::OnStartGhostMode()
{
    if (adsRemoved()) {
        return;
    }
    // One loop at a time: a running one ends at its next test.
    OnStopGhostModeAds();
    engine::CancellationSource source;
    // Ties the loop to the manager's life. The source's copies share one state, so cancelling from
    // here or from OnStopGhostModeAds reaches the token the loop holds.
    ghostModeOwnerLink_ = ownerToken().onCancel([source]() mutable { source.cancel(); });
    ghostModeCTS = source;
    // Set after OnStopGhostModeAds, which clears it. An older loop is not revived by this, because
    // its own token stays cancelled.
    running = true;
    GhostModeLoop(source).forget();
}

void AdsManager::OnStopGhostModeAds()
{
    // The flag is seen at the loop's tests, and the cancel ends a wait in progress. A break past
    // its fade-out still plays to its end, since its waits use the owner token.
    running = false;
    if (ghostModeCTS) {
        ghostModeCTS->cancel();
    }
}

engine::Task<void> AdsManager::GhostModeLoop(engine::CancellationSource source)
{
    const engine::CancellationToken loop = source.token();
    // A copy of the pointer, so the adapter stays alive across the waits even if the manager does
    // not.
    const std::shared_ptr<ITimeAdapter> time = timeAdapter;
    bool retryingShowAd = false;
    try {
        while (running && !loop.isCancellationRequested()) {
            // After a blocked test the interval is not waited again. Blocked twice, the loop goes
            // interval, test, 2500 ms, test, 2500 ms, test, break, and then a full interval once
            // more.
            if (!retryingShowAd) {
                const int interval = clampedMilliseconds(ghostMode_IV_AdRate, 1000, -3000);
                if (interval > 0) {
                    co_await time->Delay(interval, loop);
                }
            }
            if (BreakBlocked(loop)) {
                co_await time->Delay(kBlockedRetryMilliseconds, loop);
                retryingShowAd = true;
                continue;
            }
            retryingShowAd = false;
            // False means the loop was stopped during the fade-out. A break skipped for want of a
            // cutscene answers true, so the next one comes after the usual interval.
            if (!co_await PlayAdvertBreak(loop)) {
                co_return;
            }
        }
    } catch (const engine::OperationCancelled&) {
        // Stopped during a wait, or the manager went.
    }
}

bool AdsManager::BreakBlocked(const engine::CancellationToken& loop) const
{
    if (!running || loop.isCancellationRequested()) {
        return true;
    }
    const AdvertBreakPort* port = game();
    // One of these states is enough to block. Without a port nothing is known to be in the way,
    // and the break may go ahead.
    return port && (port->travellingNow() || port->cutSceneEnabledNow() || port->gameCompletedNow() ||
                    port->arcadePlayingNow() || port->loadingNow());
}

engine::Task<bool> AdsManager::PlayAdvertBreak(engine::CancellationToken loop)
{
    const engine::CancellationToken owner = ownerToken();
    const std::shared_ptr<ITimeAdapter> time = timeAdapter;
    if (AdvertBreakPort* port = game()) {
        port->SimpleFadeOut(1.25f, "loading");
        port->CloseMapWindow();
    }
    // Waits on the owner token, not the loop's, so that a stop cannot end the break with the
    // screen still faded out.
    co_await time->Delay(kFadedOutMilliseconds, owner);
    if (!running || loop.isCancellationRequested()) {
        // Stopped while faded out: the screen comes back, no cutscene.
        if (AdvertBreakPort* port = game()) {
            port->SimpleFadeIn(1.0f);
        }
        co_return false;
    }
    if (AdvertBreakPort* port = game()) {
        port->SimpleFadeIn(1.0f);
        // Must be paired with OnExitCinematic(true), called below when there is no cutscene and
        // otherwise at the end of PlayBreakCutscene.
        port->OnEnterCutscene(true);
    }
    const engine::Ref<engine::Object> cutscene = NextBreakCutscene();
    if (!cutscene) {
        if (AdvertBreakPort* port = game()) {
            port->OnExitCinematic(true);
        }
        co_return true;
    }
    co_await PlayBreakCutscene(cutscene);
    co_return true;
}

// Gives a cutscene that is active and has passed faultOf, or an empty reference after logging why.
// The first GhostCutscenes found is kept, so the world is searched only while none is held.
engine::Ref<engine::Object> AdsManager::NextBreakCutscene()
{
    if (!_ghostCutscenes) {
        const std::vector<engine::Ref<GhostCutscenes>> found = world().findObjectsOfType<GhostCutscenes>();
        if (!found.empty()) {
            _ghostCutscenes = found.front();
        }
    }
    if (!_ghostCutscenes) {
        engine::Log::error("ghost-mode break skipped: no GhostCutscenes in the loaded scenes",
                           object().name());
        return {};
    }
    const engine::Ref<engine::Object> cutscene = _ghostCutscenes->GetNextGhostCutscene();
    if (!cutscene) {
        engine::Log::error("ghost-mode break skipped: the cutscene pool '" +
                               _ghostCutscenes->object().path() + "' has no cutscene to give",
                           object().name());
        return {};
    }
    // Switched on before the check, so a cutscene that fails it has to be switched off again.
    cutscene->setActive(true);
    if (const std::string fault = faultOf(*cutscene); !fault.empty()) {
        engine::Log::error("ghost-mode break skipped: cutscene '" + cutscene->path() + "' " + fault,
                           object().name());
        cutscene->setActive(false);
        return {};
    }
    return cutscene;
}

engine::Task<void> AdsManager::PlayBreakCutscene(engine::Ref<engine::Object> cutscene)
{
    const engine::CancellationToken owner = ownerToken();
    const std::shared_ptr<ITimeAdapter> time = timeAdapter;
    const engine::Ref<engine::TimelineDirector> director = cutscene->getComponent<engine::TimelineDirector>();
    const engine::Ref<CutsceneAboutToEnd> aboutToEnd = cutscene->getComponent<CutsceneAboutToEnd>();
    engine::Task<void> advertPoint =
        untilSignal(cutscene->getComponent<CutsceneAdEventListener>()->WaitForAd());
    // Read before muting, because this is the value put back after the closing fade: 0.8 goes to 0
    // and then to 0.8 again.
    const float volume = audio().masterVolume();
    audio().setMasterVolume(0.0f);
    setTimeScale(0.0);

    co_await advertPoint;
    // The wait ends quietly even when the manager has gone, so this must come before any further
    // use of its members.
    throwIfGone(owner);
    if (director) {
        director->setUpdateMode(engine::DirectorUpdateMode::Scaled);
        director->pause();
    }
    co_await ShowBreakAdvert();
    throwIfGone(owner);

    // Not awaited, so the wait for the cutscene's end runs beside it. It gets copies and touches
    // nothing of the manager. The scale thus goes 0, 1 after the advert, 0 after 314 ms, and 1 at
    // the close.
    resumeCutscene(time, director, owner).forget();
    setTimeScale(1.0);
    if (aboutToEnd) {
        co_await untilSignal(aboutToEnd->WaitForCutsceneAboutToEnd());
        throwIfGone(owner);
    }

    setTimeScale(1.0);
    if (AdvertBreakPort* port = game()) {
        port->SimpleFadeOut(1.25f, "loading");
    }
    co_await time->Delay(kClosingFadeMilliseconds, owner);
    audio().setMasterVolume(volume);
    // Hidden while the screen is faded out and before SimpleFadeIn, or the player would see it
    // vanish.
    if (cutscene) {
        cutscene->setActive(false);
    }
    if (AdvertBreakPort* port = game()) {
        port->SimpleFadeIn(1.0f);
        port->OnExitCinematic(true);
    }
    engine::Log::info("ghost-mode break over: time scale " +
                          number(engine::Runtime::current()->time().timeScale()) + ", master volume " +
                          number(audio().masterVolume()),
                      object().name());
    co_await time->Yield();
}

engine::Task<void> AdsManager::ShowBreakAdvert()
{
    const engine::CancellationToken owner = ownerToken();
    // With a frequency of 3, the break after the third shown advert makes the offer first. If it
    // answers false the count stays at 3 and the next break asks again.
    if (!adsRemoved() && displayedAdAmount >= showRemoveAdsPopup_Frequency_AdAmount) {
        if (AdvertBreakPort* port = game()) {
            const bool offered = co_await port->OfferRemoveAdsInBreak();
            throwIfGone(owner);
            if (offered) {
                displayedAdAmount = 0;
            }
        }
    }
    // Asked again because the offer may have changed the answer. The loop is stopped, but the
    // current break still runs on to its closing fade.
    if (adsRemoved()) {
        OnStopGhostModeAds();
        co_return;
    }
    const bool shown = co_await ShowAd_IV("GHOST_MODE");
    throwIfGone(owner);
    // Only adverts that were shown bring the next offer nearer.
    if (shown) {
        ++displayedAdAmount;
    }
}
