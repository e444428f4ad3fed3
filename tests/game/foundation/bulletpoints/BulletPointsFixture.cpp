#include "tests/game/foundation/bulletpoints/BulletPointsFixture.h"

#include <random>
#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/ui/Image.h"

namespace bulletpointstest {

void BulletPointsSceneTest::SetUp()
{
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("bulletpoints-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
}

void BulletPointsSceneTest::TearDown()
{
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

engine::Runtime& BulletPointsSceneTest::runtime()
{
    if (!runtime_) {
        engine::RuntimeOptions options;
        options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "bulletpoints";
        options.dataFolder = dataFolder_;
        runtime_ = std::make_unique<engine::Runtime>(options);
        engine::Container& container = runtime_->container();
        container.bindSelf<BulletPointsData>();
        container.bindSelf<ActivateBulletPoint, BulletPointsData, IBEventProvider>();
        container.bindSelf<DeactivateBulletPoint, BulletPointsData, IBEventProvider>();
    }
    return *runtime_;
}

void BulletPointsSceneTest::start()
{
    ASSERT_TRUE(runtime().start(0));
}

void BulletPointsSceneTest::frames(int count, double delta)
{
    for (int i = 0; i < count; ++i) {
        runtime().step(delta);
    }
}

engine::Object& BulletPointsSceneTest::object(const std::string& path)
{
    const auto slash = path.find('/');
    engine::Ref<engine::Object> found = world().findObject(path.substr(0, slash), true);
    if (found && slash != std::string::npos) {
        found = found->findChild(path.substr(slash + 1));
    }
    if (!found) {
        throw std::runtime_error("no object " + path);
    }
    return *found;
}

bool BulletPointsSceneTest::shown(const std::string& badge)
{
    return object(badge + "/Icon").getComponent<engine::Image>()->enabled();
}

ActivateBulletPoint& BulletPointsSceneTest::activate()
{
    return *runtime().container().resolve<ActivateBulletPoint>();
}

DeactivateBulletPoint& BulletPointsSceneTest::deactivate()
{
    return *runtime().container().resolve<DeactivateBulletPoint>();
}

BulletPointsData& BulletPointsSceneTest::data()
{
    return *runtime().container().resolve<BulletPointsData>();
}

IBEventProvider& BulletPointsSceneTest::provider()
{
    return *runtime().container().resolve<IBEventProvider>();
}

} // namespace bulletpointstest
