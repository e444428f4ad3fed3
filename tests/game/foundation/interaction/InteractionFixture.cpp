#include "tests/game/foundation/interaction/InteractionFixture.h"

#include <random>
#include <stdexcept>

#include "engine/di/Container.h"
#include "game/foundation/utils/modules/MainCancellationTokenProvider.h"

namespace interactiontest {

void InteractionSceneTest::SetUp()
{
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("interaction-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
}

void InteractionSceneTest::TearDown()
{
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

engine::Runtime& InteractionSceneTest::runtime()
{
    if (!runtime_) {
        engine::RuntimeOptions options;
        options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "interaction";
        options.dataFolder = dataFolder_;
        runtime_ = std::make_unique<engine::Runtime>(options);
        runtime_->container().bind<ICancellationTokenProvider>().to<MainCancellationTokenProvider>();
    }
    return *runtime_;
}

void InteractionSceneTest::start(int sceneIndex)
{
    ASSERT_TRUE(runtime().start(sceneIndex))
        << ::testing::PrintToString(log_.messages(engine::LogLevel::Error));
    frames(1);
    log_.clear();
}

void InteractionSceneTest::frames(int count, double delta)
{
    for (int i = 0; i < count; ++i) {
        runtime().step(delta);
    }
}

engine::Object& InteractionSceneTest::object(const std::string& name)
{
    engine::Ref<engine::Object> found = world().findObject(name, true);
    if (!found) {
        throw std::runtime_error("no object " + name);
    }
    return *found;
}

BInteractable& InteractionSceneTest::interactable(const std::string& name)
{
    return *object(name).getComponent<BInteractable>();
}

IBEventProvider& InteractionSceneTest::provider()
{
    return *runtime().container().resolve<IBEventProvider>();
}

ICancellationTokenProvider& InteractionSceneTest::tokens()
{
    return *runtime().container().resolve<ICancellationTokenProvider>();
}

std::vector<std::string> InteractionSceneTest::logged()
{
    std::vector<std::string> lines = log_.messages(engine::LogLevel::Info);
    log_.clear();
    return lines;
}

} // namespace interactiontest
