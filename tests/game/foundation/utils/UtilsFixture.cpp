/*
 * Gives each test a runtime of its own with a randomly named data folder, which SetUp makes before
 * the runtime is built on first use and TearDown removes.
 */
#include "tests/game/foundation/utils/UtilsFixture.h"

#include <random>
#include <stdexcept>

namespace utilstest {

void UtilsTest::SetUp()
{
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("utils-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
}

void UtilsTest::TearDown()
{
    // The runtime goes first, since it was given the folder removed below.
    runtime_.reset();
    std::error_code ignored;
    // The error code keeps a failed removal from throwing, so leftovers do not fail the test.
    std::filesystem::remove_all(dataFolder_, ignored);
}

engine::Runtime& UtilsTest::runtime()
{
    if (!runtime_) {
        engine::RuntimeOptions options;
        options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "utils";
        options.dataFolder = dataFolder_;
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    return *runtime_;
}

void UtilsTest::start(int sceneIndex)
{
    ASSERT_TRUE(runtime().start(sceneIndex));
}

void UtilsTest::frames(int count, double delta)
{
    for (int i = 0; i < count; ++i) {
        runtime().step(delta);
    }
}

engine::Object& UtilsTest::object(const std::string& name)
{
    engine::Ref<engine::Object> found = world().findObject(name, true);
    if (!found) {
        throw std::runtime_error("no object " + name);
    }
    return *found;
}

} // namespace utilstest
