// One headless frame of the shipped first level played from the menu, with
// the enemy patrolling the street while the player stands in his bedroom:
// the player, the enemy's decisions, senses and agent on the navigation
// mesh, physics, the HUD and every other component of the level, through
// Runtime::step. Goal: at most 1% of a 16.7 ms frame (167 us).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/FirstLevelRun.h"
#include "game/world/enemy/VuzBehaviour.h"

namespace {

bool patrolling()
{
    const VuzBehaviour* enemy = VuzBehaviour::instance.get();
    return enemy && enemy->isActiveAndEnabled() &&
           (enemy->state == VuzState::RANDOM_WAY || enemy->state == VuzState::IDLE ||
            enemy->state == VuzState::LOOKING_AROUND);
}

void BM_FirstLevelFrameWhilePatrolling(benchmark::State& state)
{
    bench::FirstLevelRun run("first-level-bench-data");
    std::string reason;
    if (!run.playIntoTheLevel(reason)) {
        state.SkipWithError(reason.c_str());
        return;
    }
    // A run's start leaves the enemy out of the first level: he is started
    // there as an arrival starts him, and takes to the street's waypoints.
    if (!VuzBehaviour::instance) {
        state.SkipWithError("the first level has no enemy");
        return;
    }
    VuzBehaviour::instance->StartVuzInNewScene();
    run.runtime().runFor(5.0, bench::FirstLevelRun::kDelta);
    double walking = 0.0;
    for (auto _ : state) {
        walking += patrolling() ? 1.0 : 0.0;
        run.runtime().step(bench::FirstLevelRun::kDelta);
    }
    // The share of timed frames that began with the enemy on his rounds.
    state.counters["patrolling"] = benchmark::Counter(walking, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstLevelFrameWhilePatrolling)->Unit(benchmark::kMicrosecond);

} // namespace
