/*
 * Drives a runtime from scene 0 through the menu into the first level by testing conditions
 * between frames. The constructor prepares the data folder and the runtime; playIntoTheLevel then
 * waits for one stage after another with stepUntil and gives up with a reason at the first that
 * stays unmet. A window, if wanted, is opened on the runtime between those two calls.
 */
#include "bench/FirstLevelRun.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GameplayControllerNeighborhood.h"
#include "game/flow/TransitionManager.h"

namespace bench {

namespace {

constexpr int kMenu = 2;
constexpr int kFirstLevel = 3;

} // namespace

FirstLevelRun::FirstLevelRun(const std::string& name)
{
    // Emptied before the runtime is made, so nothing saved by an earlier run of the same name
    // carries over. Runs alive at the same time need different names.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // runtime is constructed.
    std::ofstream(data / "adverts.json")
        << R"({"interstitial": {"fills": false}, "appOpen": {"fills": false}, "rewarded": {"fills": false}})";
    engine::RuntimeOptions options;
    options.contentFolder = GAME_CONTENT_DIR;
    options.dataFolder = data;
    options.seed = 1;
    runtime_ = std::make_unique<engine::Runtime>(options);
    runtime_->preferences().setInt("language", 1);
    runtime_->preferences().setInt("Age", 18);
}

bool FirstLevelRun::stepUntil(const std::function<bool()>& done, double seconds)
{
    // The limit is game time, not wall-clock time: 60 seconds are about 3,600 steps, however long
    // they take. The test comes before each step, so a condition that already holds costs no
    // frame.
    for (double waited = 0.0; waited < seconds; waited += kDelta) {
        if (done()) {
            return true;
        }
        runtime_->step(kDelta);
    }
    return done();
}

bool FirstLevelRun::playIntoTheLevel(std::string& reason)
{
    if (!runtime_->start(0)) {
        reason = "the logo scene did not load";
        return false;
    }
    engine::World& world = runtime_->world();
    // The scene index alone is not enough: OnLoadGame needs the menu's controller, and no
    // transition or scene load may still be under way.
    const bool atMenu = stepUntil(
        [&world] {
            return world.activeScene().index == kMenu && FirstMenuController::instance &&
                   TransitionManager::instance && !TransitionManager::instance->loading &&
                   !world.sceneLoadPending();
        },
        60.0);
    if (!atMenu) {
        reason = "the menu was not reached";
        return false;
    }
    FirstMenuController::instance->OnLoadGame();
    if (!stepUntil(
            [&world] { return world.activeScene().index == kFirstLevel && GamePlayController::instance; },
            60.0)) {
        reason = "the first level was not reached";
        return false;
    }
    // The intro starts once the level has faded in; skipped, it hands the
    // player the level within two frames.
    auto* level = dynamic_cast<GameplayControllerNeighborhood*>(GamePlayController::instance.get());
    // The cast gives null for any other kind of controller, so this guards both that case and a
    // level without an intro.
    if (!level || !level->playerStartAnimation) {
        reason = "the first level has no intro";
        return false;
    }
    const engine::Ref<engine::TimelineDirector> intro = level->playerStartAnimation;
    if (!stepUntil([&intro] { return intro && intro->isPlaying(); }, 30.0)) {
        reason = "the first level's intro did not start";
        return false;
    }
    level->SkipIntro();
    stepUntil([&intro] { return !intro || !intro->object().activeSelf(); }, 1.0);
    return true;
}

} // namespace bench
