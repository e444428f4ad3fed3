#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/shared/GameFlowTypes.h"
#include "tests/game/interface/InterfaceRecorders.h"
#include "tests/game/monetization/AdsRecorders.h"
#include "tests/support/RuntimeTest.h"

namespace flowtest {

// How many times a recorded call list holds that call; whether it holds it.
inline int countOf(const std::vector<std::string>& calls, const std::string& call)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}
inline bool contains(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A fresh runtime over tests/fixtures/flow (the ten scenes of the game, the
// logo without a video) with a data folder of its own, stepped in frames of
// 1/20 s, which the flow's delays divide exactly, or of a binary-exact
// length a test chooses (useFrame), where sums of frames are exact too.
class FlowTest : public enginetest::RuntimeTest {
protected:
    static constexpr double kFrame = 0.05;

    FlowTest() : RuntimeTest("flow") { useFrame(kFrame); }
    // Binds the run's interface and advert stand-ins, fresh for each run.
    void prepareRuntime(engine::Runtime& made) override;

    // Steps until `done` holds (at most `limit` seconds); false if it never did.
    bool stepUntil(const std::function<bool()>& done, double limit = 60.0);
    double now() { return runtime().time().unscaledTime(); }
    int activeScene() { return world().activeScene().index; }
    bool settled();

    // The road: from the logo to the menu with its overlay gone.
    void toMenu();
    // Play in the menu, into the first level with its overlay gone.
    void startRun(GameMode mode);
    // A journey to another level, the first cutscene taken as played.
    void travelTo(int buildIndex);
    // The enemy's catch, and the scene change it leads to.
    void catchPlayer();
    // One frame in which the HUD button `key` is tapped.
    void tap(const std::string& key);

    // What the run's interface and advert stand-ins were told; fresh for each run.
    interfacetest::InterfaceRecorders interface_;
    monetizationtest::AdsRecorders ads_;
};

} // namespace flowtest
