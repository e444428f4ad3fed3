/*
 * Builds the engine runtime lazily: whichever helper needs it first goes through runtime(), which
 * reads the seed and context file at that moment, so later changes count only for the next
 * runtime. The data folder lasts from constructor to destructor, so files in it survive restart().
 */
#include "tests/support/RuntimeTest.h"

#include <random>
#include <stdexcept>

namespace enginetest {

RuntimeTest::RuntimeTest(std::string fixture)
    : RuntimeTest(fixture, std::filesystem::path(GAME_TEST_FIXTURES) / fixture)
{
}

RuntimeTest::RuntimeTest(std::string name, std::filesystem::path contentFolder)
    : fixture_(std::move(name)), contentFolder_(std::move(contentFolder))
{
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() /
                  (fixture_ + "-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
}

RuntimeTest::~RuntimeTest()
{
    // Must precede the removal: members are destroyed only after this body, so a live runtime
    // would outlast its data folder.
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

engine::Runtime& RuntimeTest::runtime()
{
    if (!runtime_) {
        engine::RuntimeOptions options;
        options.contentFolder = contentFolder();
        options.dataFolder = dataFolder_;
        options.seed = seed_;
        if (!contextFile_.empty()) {
            options.contextFile = contextFile_;
        }
        runtime_ = std::make_unique<engine::Runtime>(options);
        // Runs with runtime_ already set, so an override that calls runtime() or world() gets this
        // instance instead of recursing.
        prepareRuntime(*runtime_);
    }
    return *runtime_;
}

engine::Runtime& RuntimeTest::restart()
{
    endRun();
    return runtime();
}

void RuntimeTest::start(int sceneIndex)
{
    ASSERT_TRUE(runtime().start(sceneIndex))
        << "scene " << sceneIndex << " of " << fixture_
        << " did not load: " << ::testing::PrintToString(log_.messages(engine::LogLevel::Error));
}

void RuntimeTest::frames(int count, double delta)
{
    for (int i = 0; i < count; ++i) {
        runtime().step(delta);
    }
}

void RuntimeTest::seconds(double duration, double delta)
{
    // Rounds to the nearest frame: at 0.25, 1.0 gives 4 frames, 0.3 gives 1 and 0.1 gives none.
    frames(static_cast<int>(duration / delta + 0.5), delta);
}

engine::Object& RuntimeTest::object(const std::string& name)
{
    engine::Ref<engine::Object> found = world().findObject(name, true);
    if (!found) {
        throw std::runtime_error("no object named " + name + " in the loaded scenes");
    }
    return *found;
}

} // namespace enginetest
