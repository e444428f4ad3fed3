#include "tests/game/flow/FlowFixture.h"

#include <random>

#include "engine/data/Preferences.h"
#include "engine/input/InputState.h"
#include "engine/input/PlayerInput.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"

namespace flowtest {

void FlowTest::SetUp()
{
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("flow-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
}

void FlowTest::TearDown()
{
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

engine::Runtime& FlowTest::runtime()
{
    if (!runtime_) {
        engine::RuntimeOptions options;
        options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "flow";
        options.dataFolder = dataFolder_;
        runtime_ = std::make_unique<engine::Runtime>(options);
        interface_ = {};
        ads_ = {};
        interface_.bindTo(runtime_->container());
        ads_.bindTo(runtime_->container());
    }
    return *runtime_;
}

void FlowTest::restart()
{
    runtime_.reset();
    runtime();
}

void FlowTest::start(int sceneIndex)
{
    ASSERT_TRUE(runtime().start(sceneIndex));
}

void FlowTest::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        runtime().step(frame_);
    }
}

void FlowTest::seconds(double duration)
{
    frames(static_cast<int>(duration / frame_ + 0.5));
}

bool FlowTest::stepUntil(const std::function<bool()>& done, double limit)
{
    const double until = now() + limit;
    while (!done()) {
        if (now() >= until) {
            return false;
        }
        runtime().step(frame_);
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
    engine::InputState frame;
    frame.taps.push_back(key);
    runtime().service<engine::PlayerInput>().publish(frame);
    runtime().step(frame_);
    runtime().service<engine::PlayerInput>().publish(engine::InputState{});
}

} // namespace flowtest
