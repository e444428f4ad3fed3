#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/crosspromo/ICampaignManager.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"
#include "game/foundation/utils/time/ITimeAdapter.h"
#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/IAdsManager.h"
#include "game/shared/GameFlowTypes.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Object;
class Text;
} // namespace engine

// The one component that changes scenes, made in the logo scene and kept
// across loads. It fades its own overlay (background, splash with progress
// bar, loading text with dots, gameplay message, lives box) over every
// scene load, loads the target directly, after a delay or through the
// between-level cutscene scene, calls the game manager's scene hooks and,
// on the first menu arrival, holds the splash for the app-open advert and
// the cross-promotion interstitial.
class TransitionManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TransitionManager>& type);
    static engine::StaticInstance<TransitionManager> instance;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Transitions
    void FadeOut(int sceneIndex, float duration);
    void FadeIn(float duration);
    void SimpleFadeOut(float duration, const std::string& text);
    void SimpleFadeIn(float duration);
    static SceneType GetSceneType(int id);
    // The type of the scene at that build index as this run plays it: a
    // scene standing in for a level has that level's type.
    static SceneType sceneTypeOf(int id);
    // The scene before the current one was one of the start-up (logo,
    // set-up, menu): a level loaded after it starts a run.
    bool previousSceneWasStartUp() const;

    // Remote switches
    void SetMaxAOADelay(int seconds) { maxAOADelaySecondsToDisplay = seconds; }
    void SetInternetBlockPopupActive(bool active) { internetBlockPopupActive = active; }
    void SetInternetBlockPopupCanBeDissmissed(bool dismissable)
    {
        internetBlockPopupCanBeDissmissed = dismissable;
    }
    void SetCutsceneIVEnabled(bool enabled) { beforeCutsceneIVEnabled = enabled; }
    int MaxAOADelaySecondsToDisplay() const { return maxAOADelaySecondsToDisplay; }
    bool InternetBlockPopupActive() const { return internetBlockPopupActive; }
    // The longest wait for the app-open advert and the cross-promotion
    // interstitial, in milliseconds: computed in 64 bits, never negative.
    std::int64_t maxAOADelayMilliseconds() const;

    // Overlay (authored)
    engine::Ref<engine::Image> fadeBackground;
    engine::Ref<engine::Canvas> mCanvas;
    engine::Ref<engine::CanvasGroup> fadeContent;
    engine::Ref<engine::Text> gameplayMessage;
    engine::Ref<engine::Text> loadingMessage;
    engine::Ref<engine::CanvasGroup> lifesLeftMessage;
    engine::Ref<engine::Text> lifesText;
    engine::Ref<engine::Object> content;
    engine::AnimationCurve loadingProgressCurve;
    engine::Ref<engine::Object> splashScreen;
    engine::Ref<engine::Object> splashGreyBackground;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::CanvasGroup> loadingMessageCanvasGroup;
    std::vector<engine::Ref<engine::Text>> loadingPoints;
    bool logEnabled = false;

    // State
    int targetScene = 0;
    bool loading = false;
    engine::SceneHandle currentLoadedScene;
    int previousScene = 0;
    int activePoints = 0;
    bool loadingAnimationActive = false;
    bool aoaDone = false;
    bool internetWarningDone = false;

    // Remote values
    bool beforeCutsceneIVEnabled = false;
    int maxAOADelaySecondsToDisplay = 10;
    bool internetBlockPopupActive = false;
    bool internetBlockPopupCanBeDissmissed = true;

    // Services
    std::shared_ptr<IAdsIVDisplayer> adsIVDisplayer;
    std::shared_ptr<ITimeAdapter> timeAdapter;
    std::shared_ptr<IAdsAOADisplayer> adsAOADisplayer;
    std::shared_ptr<IConnectivityChecker> connectivityChecker;
    std::shared_ptr<IAdsManager> adsManager;
    std::shared_ptr<ICampaignManager> campaignManager;

private:
    // The target's build index as it plays (a stand-in's that of its level).
    int playedTarget() const;
    // The target plays as a start-up scene or the first level: the splash
    // screen covers the load.
    bool targetsTheStartOrTheFirstLevel() const;
    void PrepareFadeOut();
    void PrepareFadeIn();
    engine::Routine FadeOutFinished();
    engine::Routine LoadSceneDelayed(int scene, double delay);
    engine::Routine OnLevelFinishedLoading(engine::SceneHandle scene);
    void OnSceneLoadFailed(const engine::SceneLoadFailure& failure);
    engine::Routine LoadingAnimation();
    // The cutscene scene has loaded: its player takes the cutscene to play.
    void playBetweenLevelCutScene();
    engine::Task<void> WaitForAOA();
    engine::Task<void> WaitForCrosspromotionLoaded();

    void loadScene(int buildIndex);
    void startLoadingText(const std::string& key, bool trimEllipsis);
    void stopLoadingPoints();
    void showPoints(int count);
    void fadeGroup(const engine::Ref<engine::CanvasGroup>& group, float to, double duration,
                   double delay = 0.0);
    engine::Tween fadeOverlay(float to, double duration);
    void stopOverlayFades();
    void setLifesBoxVisible(bool visible);
    std::string translate(const std::string& key) const;
    bool gameCompleted() const;

    engine::Subscription sceneLoadedSubscription_;
    engine::Subscription sceneLoadFailedSubscription_;
    engine::Tween fillTween_;
    // A delayed load waits: fade-outs are refused until it is carried out.
    bool delayedLoadPending_ = false;
};
