/*
 * Carries a test along the game's usual road: start at the logo, reach the menu, start a run,
 * travel, get caught. Each helper triggers a step through the game's own controllers and then
 * steps frames until the scene change is over. A helper's failed assertion ends that helper alone,
 * and the test body runs on.
 */
#include "tests/game/flow/FlowFixture.h"

#include "engine/data/Preferences.h"
#include "engine/input/InputState.h"
#include "engine/input/PlayerInput.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"

namespace flowtest {

void FlowTest::prepareRuntime(engine::Runtime& made)
{
    // Emptied before they are bound, so the container gets the recorders the test will read,
    // without calls from an earlier run.
    interface_ = {};
    ads_ = {};
    interface_.bindTo(made.container());
    ads_.bindTo(made.container());
}

bool FlowTest::stepUntil(const std::function<bool()>& done, double limit)
{
    const double until = now() + limit;
    // The condition is tested before the time limit, so one that already holds costs no frame and
    // one met by the last step still counts. The limit is in unscaled time and runs on while the
    // game is paused.
    while (!done()) {
        // A game that quit (a scene it could not load) steps no more.
        if (now() >= until || runtime().hasQuit()) {
            return false;
        }
        runtime().step(frame());
    }
    return true;
}

bool FlowTest::settled()
{
    return TransitionManager::instance && !TransitionManager::instance->loading &&
           !world().sceneLoadPending();
}

void FlowTest::toMenu()
{
    // English whatever the machine's locale.
    if (!runtime().preferences().hasKey("language")) {
        runtime().preferences().setInt("language", 1);
    }
    start(0);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
}

void FlowTest::startRun(GameMode mode)
{
    ASSERT_TRUE(GameManager::instance && FirstMenuController::instance);
    GameManager::instance->OnChangeSelectedGameMode(mode);
    FirstMenuController::instance->OnLoadGame();
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 3 && settled(); }));
}

void FlowTest::travelTo(int buildIndex)
{
    // With a cutscene still open, the first journey would stop over in scene 9.
    for (BetweenCutScene& cutScene : GameManager::instance->cutScenes) {
        cutScene.completed = true;
    }
    GameManager::instance->OnChangeGameplayScene(buildIndex, 1.0f);
    ASSERT_TRUE(stepUntil([this, buildIndex] { return activeScene() == buildIndex && settled(); }));
}

void FlowTest::catchPlayer()
{
    ASSERT_TRUE(GamePlayController::instance);
    GamePlayController::instance->startRoutine("OnGetCatched");
    // A catch always leaves the scene.
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->loading; }, 1.0));
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
}

void FlowTest::tap(const std::string& key)
{
    engine::InputState tapped;
    tapped.taps.push_back(key);
    runtime().service<engine::PlayerInput>().publish(tapped);
    runtime().step(frame());
    // An empty state follows, so the next frame does not see the tap again.
    runtime().service<engine::PlayerInput>().publish(engine::InputState{});
}

} // namespace flowtest
