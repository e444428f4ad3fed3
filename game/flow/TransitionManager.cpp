/*
 * Covers the screen with an overlay, changes the scene behind it and uncovers the new one. FadeOut
 * stores targetScene, dresses the overlay and, once it is dark, FadeOutFinished closes the old
 * scene and loads the target, a cutscene scene in between, or the target after a delay. The
 * world's sceneLoaded event then starts OnLevelFinishedLoading, which waits for whatever the scene
 * type needs and calls FadeIn. previousScene, currentLoadedScene and targetScene carry the state
 * across these steps, so the order in which they are written matters. SimpleFadeOut and
 * SimpleFadeIn use the same overlay without loading anything.
 */
#include "game/flow/TransitionManager.h"
#include "game/foundation/utils/extensions/TweenExtensions.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crosspromo/NoCampaignManager.h"
#include "game/flow/CutSceneBetweenScenesBehaviour.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/VanTravelController.h"
#include "game/foundation/utils/time/BasicTimeAdapter.h"
#include "game/interface/InternetBlockPopup.h"
#include "game/interface/SelectMapWindowController.h"
#include "game/monetization/NoAdsDisplayer.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/shared/LevelScenes.h"

namespace {

engine::TweenManager& tweens()
{
    return engine::Runtime::current()->service<engine::TweenManager>();
}

// The loading texts end in dots of their own in the tables; the animated
// dots replace them.
std::string withoutTrailing(std::string text, std::string_view suffix)
{
    // Removes the suffix as often as it occurs at the end: "Loading..." with "." becomes "Loading"
    // in three passes. An empty suffix would match for ever, hence the first test.
    while (!suffix.empty() && text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        text.erase(text.size() - suffix.size());
    }
    return text;
}

void setObjectActive(const engine::Ref<engine::Object>& object, bool active)
{
    if (object) {
        object->setActive(active);
    }
}

// Switches the object that carries the component, not the component itself; a reference that was
// not assigned is skipped.
template <class C>
void setActive(const engine::Ref<C>& component, bool active)
{
    if (component) {
        component->object().setActive(active);
    }
}

// Reads the object's own active flag, so a message counts as showing even while a parent of it is
// inactive.
template <class C>
bool isShowing(const engine::Ref<C>& component)
{
    return component && component->object().activeSelf();
}

// The tween belongs to the label as its target. PrepareFadeOut uses that to kill a fade left on
// loadingMessage.
engine::Tween fadeText(const engine::Ref<engine::Text>& text, float to, double duration, double delay = 0.0)
{
    engine::Tween tween = tweens().floatTo([text] { return text ? text->alpha() : 0.0f; },
                                           [text](float alpha) {
                                               if (text) {
                                                   text->setAlpha(alpha);
                                               }
                                           },
                                           to, duration, engine::TweenTarget(text));
    tween.setDelay(delay);
    return tween;
}

} // namespace

engine::StaticInstance<TransitionManager> TransitionManager::instance;

void TransitionManager::describe(engine::TypeBuilder<TransitionManager>& type)
{
    type.field("fadeBackground", &TransitionManager::fadeBackground)
        .field("mCanvas", &TransitionManager::mCanvas)
        .field("fadeContent", &TransitionManager::fadeContent)
        .field("gameplayMessage", &TransitionManager::gameplayMessage)
        .field("loadingMessage", &TransitionManager::loadingMessage)
        .field("lifesLeftMessage", &TransitionManager::lifesLeftMessage)
        .field("lifesText", &TransitionManager::lifesText)
        .field("content", &TransitionManager::content)
        .field("loadingProgressCurve", &TransitionManager::loadingProgressCurve)
        .field("splashScreen", &TransitionManager::splashScreen)
        .field("splashGreyBackground", &TransitionManager::splashGreyBackground)
        .field("fillImage", &TransitionManager::fillImage)
        .field("loadingMessageCanvasGroup", &TransitionManager::loadingMessageCanvasGroup)
        .field("loadingPoints", &TransitionManager::loadingPoints)
        .field("logEnabled", &TransitionManager::logEnabled)
        .field("beforeCutsceneIVEnabled", &TransitionManager::beforeCutsceneIVEnabled)
        .field("maxAOADelaySecondsToDisplay", &TransitionManager::maxAOADelaySecondsToDisplay)
        .field("internetBlockPopupActive", &TransitionManager::internetBlockPopupActive)
        .field("internetBlockPopupCanBeDissmissed", &TransitionManager::internetBlockPopupCanBeDissmissed)
        .injectOptional(&TransitionManager::adsIVDisplayer)
        .injectOptional(&TransitionManager::timeAdapter)
        .injectOptional(&TransitionManager::adsAOADisplayer)
        .injectOptional(&TransitionManager::connectivityChecker)
        .injectOptional(&TransitionManager::adsManager)
        .injectOptional(&TransitionManager::campaignManager)
        .routine("LoadingAnimation", &TransitionManager::LoadingAnimation);
}

// The first five services go through a fallback, and later code calls them without a null test.
// The connectivity checker has no fallback: it may stay null, and the menu case tests it before
// use.
void TransitionManager::awake()
{
    adsIVDisplayer = resolveOrFallback<IAdsIVDisplayer, NoAdsDisplayer>(adsIVDisplayer);
    adsAOADisplayer = resolveOrFallback<IAdsAOADisplayer, NoAdsDisplayer>(adsAOADisplayer);
    timeAdapter = resolveOrFallback<ITimeAdapter, BasicTimeAdapter>(timeAdapter);
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
    campaignManager = resolveOrFallback<ICampaignManager, NoCampaignManager>(campaignManager);
    if (!connectivityChecker) {
        connectivityChecker = engine::Runtime::current()->container().tryResolve<IConnectivityChecker>();
    }

    instance.claim(*this);
    if (!mCanvas) {
        mCanvas = getComponent<engine::Canvas>();
    }
    // The canvas is enabled only while a transition needs it; PrepareFadeOut and PrepareFadeIn
    // switch it on, and the end of a fade-in switches it off.
    if (mCanvas) {
        mCanvas->setEnabled(false);
    }
    // Only an object without a parent is kept here. One placed under another object shares the
    // fate of that parent.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
    previousScene = 0;
    currentLoadedScene = world().activeScene();
    setActive(loadingMessage, false);
}

void TransitionManager::onEnable()
{
    engine::Ref<TransitionManager> self{*this};
    // OnLevelFinishedLoading is a coroutine that can wait for popups and ads, so it is started as
    // a routine of this component instead of being run inside the event.
    sceneLoadedSubscription_ = world().sceneLoaded.subscribe(
        [self](const engine::SceneHandle& scene) {
            if (self) {
                self->startRoutine(self->OnLevelFinishedLoading(scene));
            }
        },
        lifetime());
    sceneLoadFailedSubscription_ = world().sceneLoadFailed.subscribe(
        [self](const engine::SceneLoadFailure& failure) {
            if (self) {
                self->OnSceneLoadFailed(failure);
            }
        },
        lifetime());
}

void TransitionManager::onDisable()
{
    world().sceneLoaded.unsubscribe(sceneLoadedSubscription_);
    world().sceneLoadFailed.unsubscribe(sceneLoadFailedSubscription_);
}

void TransitionManager::onDestroy()
{
    instance.release(*this);
}

// The seconds are widened to 64 bits before the multiplication, so a large setting cannot
// overflow, and a negative one counts as 0: 5 gives 5000, -1 gives 0. With a limit of 0 the waits
// below still take one step of 500 ms.
std::int64_t TransitionManager::maxAOADelayMilliseconds() const
{
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(maxAOADelaySecondsToDisplay) * 1000);
}

SceneType TransitionManager::GetSceneType(int id)
{
    return LevelScenes::current().table().typeAt(id);
}

// Lookups by kind or start-up state in the scene table use this mapped index, while sceneAt and
// loadScene are given targetScene as it was requested.
int TransitionManager::playedTarget() const
{
    return LevelScenes::current().playedIndexOf(targetScene);
}

bool TransitionManager::targetsTheStartOrTheFirstLevel() const
{
    const LevelScenes& scenes = LevelScenes::current();
    return scenes.table().isStartUp(playedTarget()) || scenes.sceneAt(targetScene) == GameScene::BARRIO;
}

bool TransitionManager::previousSceneWasStartUp() const
{
    return LevelScenes::current().table().isStartUp(previousScene);
}

// Maps the build index to the played one before asking for its type; GetSceneType expects an index
// that is already mapped.
SceneType TransitionManager::sceneTypeOf(int id)
{
    return GetSceneType(LevelScenes::current().playedIndexOf(id));
}

std::string TransitionManager::translate(const std::string& key) const
{
    return engine::Runtime::current()->service<engine::Localization>().translate(key);
}

bool TransitionManager::gameCompleted() const
{
    return GameManager::instance && GameManager::instance->gameCompleted;
}

void TransitionManager::loadScene(int buildIndex)
{
    world().loadScene(buildIndex);
}

// --------------------------------------------------------------- fading

void TransitionManager::fadeGroup(const engine::Ref<engine::CanvasGroup>& group, float to, double duration,
                                  double delay)
{
    if (!group) {
        return;
    }
    DOFade(group, to, duration).setDelay(delay);
}

// Fades the content group and the background together but returns only the background's tween, so
// the callers hang their completion step on that one. Without a background, an empty tween of the
// same length takes its place and the completion still comes.
engine::Tween TransitionManager::fadeOverlay(float to, double duration)
{
    fadeGroup(fadeContent, to, duration);
    if (!fadeBackground) {
        // No background authored: the transition keeps its timing all the same.
        return tweens().value(0.0f, 1.0f, duration, [](float) {}).setTarget(engine::TweenTarget(*this));
    }
    const engine::Ref<engine::Image> background = fadeBackground;
    return tweens().floatTo([background] { return background ? background->alpha() : 0.0f; },
                            [background](float alpha) {
                                if (background) {
                                    background->setAlpha(alpha);
                                }
                            },
                            to, duration, engine::TweenTarget(background));
}

// Uses the same targets as fadeOverlay, including this component when there is no background. If
// an old fade-in survived the start of a fade-out, its end would switch the canvas off in the
// middle of the new transition.
void TransitionManager::stopOverlayFades()
{
    if (fadeBackground) {
        tweens().killAll(engine::TweenTarget(fadeBackground));
    } else {
        tweens().killAll(engine::TweenTarget(*this));
    }
    if (fadeContent) {
        tweens().killAll(engine::TweenTarget(fadeContent));
    }
}

void TransitionManager::setLifesBoxVisible(bool visible)
{
    setActive(lifesLeftMessage, visible);
}

void TransitionManager::startLoadingText(const std::string& key, bool trimEllipsis)
{
    if (!loadingMessage) {
        return;
    }
    // Full stops are removed for every text, the single ellipsis character only on request, and in
    // that order.
    std::string text = withoutTrailing(translate(key), ".");
    if (trimEllipsis) {
        text = withoutTrailing(std::move(text), "\xE2\x80\xA6");
    }
    loadingMessage->setText(std::move(text));
    // The label must be active before the routine starts, because LoadingAnimation ends as soon as
    // it finds the message inactive in the hierarchy.
    loadingMessage->object().setActive(true);
    startRoutine("LoadingAnimation");
}

// Turns on the first points and turns off the rest: with three points and a count of 2, points 0
// and 1 show and point 2 is hidden. A count of 0 hides them all.
void TransitionManager::showPoints(int count)
{
    for (std::size_t i = 0; i < loadingPoints.size(); ++i) {
        setActive(loadingPoints[i], static_cast<int>(i) < count);
    }
}

void TransitionManager::stopLoadingPoints()
{
    stopRoutine("LoadingAnimation");
    // A routine that is stopped never reaches its own last lines, so its flag is cleared here.
    // Left set, it would make the next LoadingAnimation return at once.
    loadingAnimationActive = false;
    activePoints = 0;
    showPoints(0);
}

engine::Routine TransitionManager::LoadingAnimation()
{
    // A second start while one animation is running ends here; two of them would both raise
    // activePoints and the dots would jump.
    if (loadingAnimationActive) {
        co_return;
    }
    while (loadingMessage && loadingMessage->object().activeInHierarchy()) {
        loadingAnimationActive = true;
        co_await engine::wait::realtime(1.0);
        activePoints += 1;
        // The count goes one step past the last point and wraps to none: three points give 1, 2,
        // 3, 0, 1 and so on, one step a second.
        if (activePoints > static_cast<int>(loadingPoints.size())) {
            activePoints = 0;
        }
        showPoints(activePoints);
    }
    activePoints = 0;
    showPoints(0);
    loadingAnimationActive = false;
}

// Resets what the last transition left on the overlay, then picks one of three looks: splash and
// loading text for a start-up target or BARRIO, a bare overlay once the game is completed, or a
// message with the outcome or the next destination. It reads targetScene, so that has to be set
// beforehand.
void TransitionManager::PrepareFadeOut()
{
    if (mCanvas) {
        mCanvas->setEnabled(true);
    }
    setObjectActive(content, true);
    loading = true;
    // While it is a raycast target the background catches input meant for the interface below it;
    // PrepareFadeIn releases it again.
    if (fadeBackground) {
        fadeBackground->setRaycastTarget(true);
    }

    // Old fades are stopped before the new values are set, since a tween still running would
    // overwrite them on its next step.
    stopOverlayFades();
    if (loadingMessageCanvasGroup) {
        tweens().killAll(engine::TweenTarget(loadingMessageCanvasGroup));
    }
    if (loadingMessage) {
        tweens().killAll(engine::TweenTarget(loadingMessage));
    }
    stopLoadingPoints();
    setActive(loadingMessage, false);

    if (targetsTheStartOrTheFirstLevel()) {
        setObjectActive(splashScreen, true);
        if (fillImage) {
            fillImage->setFillAmount(0.0f);
        }
        startLoadingText("loading", false);
        fadeGroup(loadingMessageCanvasGroup, 1.0f, 0.25);
        return;
    }

    setObjectActive(splashScreen, false);
    if (gameCompleted()) {
        return;
    }
    if (gameplayMessage) {
        gameplayMessage->object().setActive(true);
        gameplayMessage->setAlpha(0.0f);
    }
    setLifesBoxVisible(false);
    // Without a gameplay controller the state counts as Playing, so the message announces the next
    // scene.
    const GameplayState state =
        GamePlayController::instance ? GamePlayController::instance->gameplayState() : GameplayState::Playing;
    std::string message;
    if (state == GameplayState::Catched) {
        message = translate("message_captured");
        setLifesBoxVisible(true);
        if (lifesText && GameManager::instance) {
            lifesText->setText(std::to_string(GameManager::instance->currentLifes()));
        }
        // The box was made visible just above, so its alpha is set to 0 before the fade brings it
        // up.
        if (lifesLeftMessage) {
            lifesLeftMessage->setAlpha(0.0f);
        }
        fadeGroup(lifesLeftMessage, 1.0f, 0.5);
    } else if (state == GameplayState::GameOver) {
        message = translate("message_capturedmany");
    } else {
        // The target may have no map record; the sentence is then filled with an empty name.
        const MapData* map = SelectMapWindowController::GetMapData(playedTarget());
        const std::string name = map ? translate(map->nameKey) : std::string();
        message = engine::Localization::fill(translate("message_nextscene"), name);
    }
    if (gameplayMessage) {
        gameplayMessage->setText(message);
        fadeText(gameplayMessage, 1.0f, 0.5);
    }
    if (logEnabled) {
        // What the overlay says between the scenes, as the player reads it.
        std::string shown = "Gameplay message: " + message;
        if (state == GameplayState::Catched && GameManager::instance) {
            shown += " (lifes " + std::to_string(GameManager::instance->currentLifes()) + ")";
        }
        engine::Log::info(shown, object().name());
    }
}

// The counterpart of PrepareFadeOut. It chooses by the same targetScene, so the target must not
// change between the two, or the texts that were shown are not the ones faded away.
void TransitionManager::PrepareFadeIn()
{
    if (mCanvas) {
        mCanvas->setEnabled(true);
    }
    stopOverlayFades();
    if (fadeBackground) {
        fadeBackground->setRaycastTarget(false);
    }
    if (targetsTheStartOrTheFirstLevel()) {
        fadeGroup(loadingMessageCanvasGroup, 0.0f, 0.25);
        return;
    }
    if (gameCompleted()) {
        return;
    }
    if (isShowing(gameplayMessage)) {
        // One second of rest and two of fading make 3 s, the length of the fade-in used after a
        // scene load, whose end then deactivates the message.
        fadeText(gameplayMessage, 0.0f, 2.0, 1.0);
    } else if (VanTravelController::instance && VanTravelController::instance->leaving && gameplayMessage) {
        // On the road: the destination as its record stores it.
        const MapData* map = SelectMapWindowController::instance
                                 ? SelectMapWindowController::instance->GetMapData(playedTarget())
                                 : nullptr;
        gameplayMessage->object().setActive(true);
        gameplayMessage->setAlpha(1.0f);
        gameplayMessage->setText(engine::Localization::fill("Rumbo {0}", map ? map->nameKey : std::string()));
        fadeText(gameplayMessage, 0.0f, 1.0, 1.0);
    }
    // After a capture the box is already up and only fades. Otherwise it is shown at full opacity
    // with the current count, rests for a second and fades within another, unless the game is
    // over.
    if (isShowing(lifesLeftMessage)) {
        fadeGroup(lifesLeftMessage, 0.0f, 2.0, 1.0);
    } else if (!(GameManager::instance && GameManager::instance->gameover)) {
        setLifesBoxVisible(true);
        if (lifesLeftMessage) {
            lifesLeftMessage->setAlpha(1.0f);
        }
        if (lifesText && GameManager::instance) {
            lifesText->setText(std::to_string(GameManager::instance->currentLifes()));
        }
        fadeGroup(lifesLeftMessage, 0.0f, 1.0, 1.0);
    }
}

void TransitionManager::FadeOut(int sceneIndex, float duration)
{
    if (delayedLoadPending_) {
        // The screen is already dark and a load on its way: a second fade
        // would close the level it leaves twice and load twice.
        engine::Log::warning("fade-out to scene " + std::to_string(sceneIndex) +
                                 " refused: the load of scene " + std::to_string(targetScene) + " is pending",
                             object().name());
        return;
    }
    if (logEnabled) {
        engine::Log::info("Start Fade Out to Scene " + std::to_string(sceneIndex) +
                              " with duration = " + engine::numberText(duration),
                          object().name());
    }
    // Stored before PrepareFadeOut, which chooses texts and splash by it; FadeOutFinished reads it
    // again once the overlay is dark.
    targetScene = sceneIndex;
    PrepareFadeOut();
    engine::Ref<TransitionManager> self{*this};
    fadeOverlay(1.0f, duration).onComplete([self] {
        if (self) {
            self->startRoutine(self->FadeOutFinished());
        }
    });
}

void TransitionManager::FadeIn(float duration)
{
    if (logEnabled) {
        engine::Log::info("Start Fade In", object().name());
    }
    PrepareFadeIn();
    engine::Ref<TransitionManager> self{*this};
    // The overlay is taken down only when it is fully transparent. loading, set in PrepareFadeOut,
    // stays true until this point.
    fadeOverlay(0.0f, duration).onComplete([self] {
        if (!self) {
            return;
        }
        setObjectActive(self->content, false);
        setActive(self->gameplayMessage, false);
        self->setLifesBoxVisible(false);
        if (self->mCanvas) {
            self->mCanvas->setEnabled(false);
        }
        self->loading = false;
        if (self->logEnabled) {
            engine::Log::info("Fade In finished", self->object().name());
        }
    });
}

// Darkens the screen with a text of the caller's choice. targetScene is not changed, so
// PrepareFadeOut still dresses the overlay for the last target; the gameplay message it may have
// switched on is therefore hidden again. The canvas stays on and loading stays true until a
// fade-in ends.
void TransitionManager::SimpleFadeOut(float duration, const std::string& text)
{
    PrepareFadeOut();
    setActive(gameplayMessage, false);
    startLoadingText(text, true);
    // The text appears shortly before full darkness: a 2 s fade waits 1.5 s and shows it by 1.75
    // s. For fades under half a second the wait is 0, never negative.
    fadeGroup(loadingMessageCanvasGroup, 1.0f, 0.25, std::max(0.0, static_cast<double>(duration) - 0.5));
    engine::Ref<TransitionManager> self{*this};
    fadeOverlay(1.0f, duration).onComplete([self] {
        if (self) {
            setActive(self->loadingMessage, false);
            self->stopLoadingPoints();
        }
    });
}

void TransitionManager::SimpleFadeIn(float duration)
{
    if (logEnabled) {
        engine::Log::info("Start Simple Fade In", object().name());
    }
    PrepareFadeIn();
    engine::Ref<TransitionManager> self{*this};
    // Unlike FadeIn, this end leaves the content, the gameplay message and the lifes box in their
    // active state; disabling the canvas is what takes them off the screen.
    fadeOverlay(0.0f, duration).onComplete([self] {
        if (!self) {
            return;
        }
        if (self->mCanvas) {
            self->mCanvas->setEnabled(false);
        }
        self->loading = false;
    });
}

// ---------------------------------------------------------- scene loads

engine::Routine TransitionManager::FadeOutFinished()
{
    if (logEnabled) {
        engine::Log::info("Fade Out finished", object().name());
    }
    // The scene being left. currentLoadedScene still holds it, since the new scene is loaded
    // further down.
    const int b = currentLoadedScene.index;
    const LevelScenes& scenes = LevelScenes::current();
    if (GameManager::instance) {
        // The game manager closes the menu and a gameplay scene in different ways; other start-up
        // scenes have nothing to close. The gameplay routine runs on the game manager, and this
        // one does not wait for it.
        if (scenes.table().kindAt(b) == SceneKind::MENU) {
            GameManager::instance->OnMenuSceneFinished();
        } else if (!scenes.table().isStartUp(b)) {
            GameManager::instance->startRoutine(GameManager::instance->OnGameplaySceneFinished());
        }
    }
    // Written before the choices below, because the cutscene lookup and previousSceneWasStartUp
    // read it. After the load it still names the scene that was left, which
    // playBetweenLevelCutScene relies on.
    previousScene = b;

    // A cutscene goes in between only when a gameplay scene is left, the game is not completed and
    // the lookup returns something other than -1. targetScene is left as it is, so the cutscene
    // scene knows where to go on to.
    if (sceneTypeOf(b) == SceneType::GAMEPLAY && !gameCompleted() && GameManager::instance &&
        GameManager::instance->GetCutSceneBySomeCriteria(previousScene, targetScene) != -1) {
        if (logEnabled) {
            engine::Log::info("Force load cutscenes scene", object().name());
        }
        if (beforeCutsceneIVEnabled) {
            setActive(gameplayMessage, false);
            fadeGroup(loadingMessageCanvasGroup, 1.0f, 0.25);
            startLoadingText("loading_cutscene1", false);
            // The local copy keeps the time adapter alive across the waits. The steps run in
            // sequence: 4 s, the ad until its task ends, then 3 s more with the second loading
            // text.
            const std::shared_ptr<ITimeAdapter> time = timeAdapter;
            co_await engine::wait::task(time->Delay(4000));
            const std::string placement = "BEFORE_CUTSCENE";
            engine::Task<bool> shown = adsIVDisplayer->DisplayAd(placement, false);
            co_await engine::wait::task(shown);
            co_await engine::wait::task(time->Delay(3000));
            setActive(gameplayMessage, true);
            if (loadingMessage) {
                loadingMessage->setText(withoutTrailing(translate("loading_cutscene2"), "."));
            }
        }
        loadScene(GameManager::instance->GetSceneID(GameScene::CUTSCENES));
        co_return;
    }

    if (logEnabled) {
        engine::Log::info("Load scene " + std::to_string(targetScene), object().name());
    }
    const int played = playedTarget();
    const SceneKind kind = scenes.table().kindAt(played);
    if (kind == SceneKind::MENU) {
        // The menu waits 8 s when it follows a start-up scene and 2 s otherwise, BARRIO always 2
        // s; the remaining targets handled here are loaded at once.
        startRoutine(LoadSceneDelayed(targetScene, previousSceneWasStartUp() ? 8.0 : 2.0));
    } else if (scenes.sceneAt(targetScene) == GameScene::BARRIO) {
        startRoutine(LoadSceneDelayed(targetScene, 2.0));
    } else if (kind == SceneKind::SETUP || !scenes.table().isStartUp(played)) {
        loadScene(targetScene);
    }
}

engine::Routine TransitionManager::LoadSceneDelayed(int scene, double delay)
{
    if (logEnabled) {
        engine::Log::info("Load scene " + std::to_string(scene) + " after " + engine::numberText(delay) +
                              "s of delay",
                          object().name());
    }
    // While this is set FadeOut refuses new requests. It is cleared before the load, so a fade-out
    // asked for from the new scene is accepted.
    delayedLoadPending_ = true;
    co_await engine::wait::seconds(delay);
    delayedLoadPending_ = false;
    if (LevelScenes::current().sceneAt(scene) == GameScene::BARRIO && FirstMenuController::instance) {
        FirstMenuController::instance->ShowStartInterstitial();
    }
    if (logEnabled) {
        engine::Log::info("Load scene " + std::to_string(scene) + " delayed", object().name());
    }
    loadScene(scene);
}

// A scene that cannot be loaded would leave the overlay up for ever: the
// game goes back to the menu instead, and quits when the menu is the scene
// that cannot be loaded.
void TransitionManager::OnSceneLoadFailed(const engine::SceneLoadFailure& failure)
{
    const int menu = GameManager::instance ? GameManager::instance->GetSceneID(GameScene::MENU) : 2;
    if (failure.buildIndex == menu) {
        engine::Log::error("the menu cannot be loaded: quitting", object().name());
        engine::Runtime::current()->quit(1);
        return;
    }
    engine::Log::warning("scene " + std::to_string(failure.buildIndex) +
                             " cannot be loaded: back to the menu",
                         object().name());
    // Without a game manager, index 2 is taken as the menu. The target is changed along with the
    // load, so that the texts chosen during the next fade-in fit the scene that really arrives.
    targetScene = menu;
    loadScene(menu);
}

engine::Routine TransitionManager::OnLevelFinishedLoading(engine::SceneHandle scene)
{
    if (logEnabled) {
        engine::Log::info("Loaded scene is " + scene.name, object().name());
    }
    const SceneTable& table = LevelScenes::current().table();
    // Logo and setup scenes leave before currentLoadedScene is updated, and neither starts a
    // fade-in.
    if (table.kindAt(scene.index) == SceneKind::LOGO) {
        co_return;
    }
    if (table.kindAt(scene.index) == SceneKind::SETUP) {
        if (fillImage) {
            const engine::Ref<engine::Image> fill = fillImage;
            // The bar is timed for the longest usual start: 8 s until the menu loads plus the ad
            // limit, so a limit of 5 s gives 13 s. The tween is kept in a field because the menu
            // may be ready sooner and then completes it.
            fillTween_ = tweens()
                             .floatTo([fill] { return fill ? fill->fillAmount() : 0.0f; },
                                      [fill](float amount) {
                                          if (fill) {
                                              fill->setFillAmount(amount);
                                          }
                                      },
                                      1.0f, static_cast<double>(maxAOADelaySecondsToDisplay) + 8.0,
                                      engine::TweenTarget(fill))
                             .setEase(loadingProgressCurve);
        }
        startRoutine(LoadSceneDelayed(table.indexOf(SceneKind::MENU), 8.0));
        co_return;
    }

    currentLoadedScene = scene;
    if (logEnabled) {
        engine::Log::info("Previous scene index = " + std::to_string(previousScene), object().name());
        engine::Log::info("Current scene index = " + std::to_string(scene.index), object().name());
    }
    switch (sceneTypeOf(scene.index)) {
    case SceneType::MENU: {
        if (GameManager::instance) {
            GameManager::instance->startRoutine(GameManager::instance->OnMenuSceneLoaded());
        }
        // With ads removed the launch ad counts as done, and only the cross-promotion wait is
        // left.
        if (adsManager->IsIVAdsRemoved()) {
            aoaDone = true;
        }
        // The fade-in is held back until the popup closes. The flag below is set whether or not
        // the popup appeared, so the check is made for the first menu only and a later loss of
        // connection does not bring it up.
        if (internetBlockPopupActive && !internetWarningDone && connectivityChecker &&
            InternetBlockPopup::instance && !connectivityChecker->IsConnectionAvailableInstant()) {
            engine::Task<void> closed =
                InternetBlockPopup::instance->Show(false, internetBlockPopupCanBeDissmissed, false);
            co_await engine::wait::task(closed);
        }
        internetWarningDone = true;
        if (aoaDone) {
            co_await engine::wait::task(WaitForCrosspromotionLoaded());
        } else {
            // Both waits run side by side, so the menu is delayed by the longer of them and not by
            // their sum. On later visits aoaDone is already true and the ad is not tried again.
            engine::Task<void> both = engine::whenAll(WaitForAOA(), WaitForCrosspromotionLoaded());
            co_await engine::wait::task(both);
        }
        // Finishes the bar early if the waits ended before its planned time, so it does not stop
        // part of the way while the splash goes.
        fillTween_.complete();
        setObjectActive(splashGreyBackground, false);
        FadeIn(3.0f);
        break;
    }
    case SceneType::GAMEPLAY:
    case SceneType::GAMEOVER:
        if (GameManager::instance) {
            GameManager::instance->OnGameplaySceneLoaded();
        }
        FadeIn(3.0f);
        break;
    case SceneType::CUTSCENE:
        // The fade-in comes first because a missing cutscene player makes the next call start a
        // fade-out, and that one has to replace this fade, not be replaced by it.
        FadeIn(3.0f);
        playBetweenLevelCutScene();
        break;
    case SceneType::CONFIG:
        FadeIn(3.0f);
        break;
    }
}

void TransitionManager::playBetweenLevelCutScene()
{
    // Repeats the lookup of FadeOutFinished with the same two indices, so it asks for the cutscene
    // that caused the detour. Without a game manager the player receives -1.
    const int cutSceneID = GameManager::instance
                               ? GameManager::instance->GetCutSceneBySomeCriteria(previousScene, targetScene)
                               : -1;
    if (CutSceneBetweenScenesBehaviour* player = CutSceneBetweenScenesBehaviour::instance.get()) {
        player->SetCutScene(cutSceneID);
        return;
    }
    // Without its player the scene would hold the player for ever.
    engine::Log::error("the cutscene scene has no cutscene player: going on to scene " +
                           std::to_string(targetScene),
                       object().name());
    // The scene being left is now of the CUTSCENE type, so FadeOutFinished does not take the
    // cutscene detour again and goes on to the target.
    FadeOut(targetScene, 1.0f);
}

// Tries every 500 ms to show the launch ad and gives up at the limit: 5000 ms allow ten waits.
// Time spent on a displayed ad is not counted. The normal ways out all leave aoaDone true.
engine::Task<void> TransitionManager::WaitForAOA()
{
    // The services are held by local copies, so they outlive the waits even if the manager is
    // destroyed in the meantime.
    const std::shared_ptr<IAdsAOADisplayer> displayer = adsAOADisplayer;
    const std::shared_ptr<ITimeAdapter> time = timeAdapter;
    const std::int64_t limit = maxAOADelayMilliseconds();
    const std::string placement = "LAUNCH";
    // Cancelled when the manager goes, so no wait resumes into it.
    const engine::CancellationToken token = ownerToken();
    std::int64_t delay = 0;
    for (;;) {
        if (displayer->CanDisplayAd(placement, false)) {
            engine::Task<bool> shown = displayer->DisplayAd(placement, false);
            co_await shown;
            aoaDone = true;
            co_return;
        }
        co_await time->Delay(500, token);
        delay += 500;
        // Another menu load may have set the flag during the wait; the ad is then no longer
        // wanted.
        if (aoaDone) {
            co_return;
        }
        if (delay >= limit) {
            aoaDone = true;
            co_return;
        }
    }
}

// Waits until no campaign is available or its interstitial is ready, within the same limit as the
// launch ad. The first test comes after a wait, so even without a campaign this takes 500 ms.
engine::Task<void> TransitionManager::WaitForCrosspromotionLoaded()
{
    const std::shared_ptr<ICampaignManager> campaigns = campaignManager;
    const std::shared_ptr<ITimeAdapter> time = timeAdapter;
    const std::int64_t limit = maxAOADelayMilliseconds();
    const engine::CancellationToken token = ownerToken();
    bool ready = false;
    std::int64_t delay = 0;
    for (;;) {
        co_await time->Delay(500, token);
        delay += 500;
        try {
            // The interstitial service is asked only when a campaign is available. If either call
            // throws, ready stays false and the next round tries again, so a lasting error costs
            // the full limit but cannot hold the menu back for ever.
            ready = !campaigns->CampaignAvailable() || campaigns->InterstitialService().InterstitialReady();
        } catch (const std::exception&) {
            engine::Log::error("CAMPAIN MANAGER ERROR");
        }
        if (ready || delay >= limit) {
            co_return;
        }
    }
}
