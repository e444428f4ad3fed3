#include "tests/game/foundation/bevents/BEventsFixture.h"

#include <random>
#include <stdexcept>

namespace beventstest {

std::vector<std::string>& Heard::lines()
{
    static std::vector<std::string> heard;
    return heard;
}

void BEventsSceneTest::SetUp()
{
    Heard::lines().clear();
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("bevents-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
}

void BEventsSceneTest::TearDown()
{
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

engine::Runtime& BEventsSceneTest::runtime()
{
    if (!runtime_) {
        engine::RuntimeOptions options;
        options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "bevents";
        options.dataFolder = dataFolder_;
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    return *runtime_;
}

void BEventsSceneTest::start(int sceneIndex)
{
    ASSERT_TRUE(runtime().start(sceneIndex));
}

void BEventsSceneTest::frames(int count, double delta)
{
    for (int i = 0; i < count; ++i) {
        runtime().step(delta);
    }
}

engine::Object& BEventsSceneTest::object(const std::string& name)
{
    engine::Ref<engine::Object> found = world().findObject(name, true);
    if (!found) {
        throw std::runtime_error("no object " + name);
    }
    return *found;
}

} // namespace beventstest
