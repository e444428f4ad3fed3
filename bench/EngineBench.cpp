// The frame loop's cost of reaching components: BM_DispatchEngine updates
// 10,000 components through Runtime::step (every phase of a frame);
// BM_DispatchPlain updates the same components with a plain loop of virtual
// calls. Goal: engine at most 1.3 times plain.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace {

constexpr int kComponents = 10'000;
constexpr double kDelta = 1.0 / 60.0;

// The work both loops do per component and frame.
struct Drift {
    float position = 0.0f;
    float velocity = 1.0f;

    void advance(float delta)
    {
        velocity = velocity * 0.999f + 0.001f;
        position += velocity * delta;
    }
};

class Drifter : public engine::Component {
public:
    void update() override { drift.advance(static_cast<float>(kDelta)); }
    Drift drift;
};

// The same 10,000 components, in the same memory, for both loops, so the
// difference is the loop's own cost: phases, ordering and the checks.
class DrifterScene {
public:
    DrifterScene()
    {
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "engine-bench-data";
        engine::RuntimeOptions options;
        options.contentFolder = data / "no-content";
        options.dataFolder = data;
        runtime_ = std::make_unique<engine::Runtime>(options);
        for (int i = 0; i < kComponents; ++i) {
            components_.push_back(runtime_->world().createObject("Drifter")->addComponent<Drifter>().get());
        }
        runtime_->step(kDelta); // the start phase
    }

    engine::Runtime& runtime() { return *runtime_; }
    const std::vector<engine::Component*>& components() const { return components_; }

private:
    std::unique_ptr<engine::Runtime> runtime_;
    std::vector<engine::Component*> components_;
};

void BM_DispatchEngine(benchmark::State& state)
{
    DrifterScene scene;
    for (auto _ : state) {
        scene.runtime().step(kDelta);
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_DispatchEngine);

void BM_DispatchPlain(benchmark::State& state)
{
    DrifterScene scene;
    for (auto _ : state) {
        for (engine::Component* component : scene.components()) {
            component->update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_DispatchPlain);

} // namespace
