// One frame of the content test level while the enemy chases the player,
// headless: the player, the enemy's decisions and senses, his path-following
// agent on the navigation mesh, physics and every other component of the
// level, through Runtime::step. The player is put back ahead of him (outside
// the timing) whenever the enemy closes in, so the chase never ends.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/player/PlayerController.h"

namespace {

constexpr double kDelta = 1.0 / 60.0;
constexpr int kTestLevel = 10;

class ChaseLevel {
public:
    ChaseLevel()
    {
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "enemy-bench-data";
        std::filesystem::create_directories(data);
        engine::RuntimeOptions options;
        options.contentFolder = GAME_CONTENT_DIR;
        options.dataFolder = data;
        options.seed = 5;
        runtime_ = std::make_unique<engine::Runtime>(options);
        if (!runtime_->start(kTestLevel)) {
            throw std::runtime_error("the test level did not load");
        }
        // He wakes a second after the player steps into the south of the level.
        runtime_->runFor(0.1, kDelta);
        if (PlayerController::instance) {
            PlayerController::instance->transform().setPosition(engine::Vector3{0.0f, 0.62f, -8.0f});
        }
        runtime_->runFor(1.5, kDelta);
        if (!VuzBehaviour::instance || !PlayerController::instance) {
            throw std::runtime_error("the test level has no enemy or no player");
        }
        keepChasing();
    }

    void step() { runtime_->step(kDelta); }
    bool chasing() const { return vuz().state == VuzState::FOLLOWING_PLAYER; }
    bool closeIn() const
    {
        return vuz().state != VuzState::FOLLOWING_PLAYER ||
               glm::distance(vuz().feetPosition(), PlayerController::instance->transform().position()) < 3.0f;
    }

    // The player six metres ahead of him, towards the middle of the level,
    // and the chase started again if it had ended.
    void keepChasing()
    {
        VuzBehaviour& enemy = vuz();
        if (enemy.state != VuzState::FOLLOWING_PLAYER) {
            enemy.ResetVuz();
        }
        engine::Vector3 feet = enemy.feetPosition();
        engine::Vector3 towardsMiddle{-feet.x, 0.0f, -feet.z};
        if (glm::length(towardsMiddle) < 1.0f) {
            towardsMiddle = engine::Vector3{0.0f, 0.0f, 1.0f};
        }
        const engine::Vector3 ahead = feet + glm::normalize(towardsMiddle) * 6.0f;
        enemy.transform().lookAt(engine::Vector3{ahead.x, enemy.transform().position().y, ahead.z});
        PlayerController::instance->transform().setPosition(ahead + engine::Vector3{0.0f, 0.62f, 0.0f});
        for (int i = 0; i < 30 && enemy.state != VuzState::FOLLOWING_PLAYER; ++i) {
            step();
        }
    }

private:
    static VuzBehaviour& vuz() { return *VuzBehaviour::instance; }

    std::unique_ptr<engine::Runtime> runtime_;
};

void BM_TestLevelFrameWhileChasing(benchmark::State& state)
{
    ChaseLevel level;
    double chasing = 0.0;
    for (auto _ : state) {
        chasing += level.chasing() ? 1.0 : 0.0;
        level.step();
        if (level.closeIn()) {
            state.PauseTiming();
            level.keepChasing();
            state.ResumeTiming();
        }
    }
    // The share of timed frames that began with the enemy chasing.
    state.counters["chasing"] = benchmark::Counter(chasing, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TestLevelFrameWhileChasing)->Unit(benchmark::kMicrosecond);

} // namespace
