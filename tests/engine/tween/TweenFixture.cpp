#include "tests/engine/tween/TweenFixture.h"

#include <random>
#include <stdexcept>

namespace tweentest {

void TweenTest::SetUp()
{
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("tween-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
    engine::RuntimeOptions options;
    options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "tween";
    options.dataFolder = dataFolder_;
    runtime_ = std::make_unique<engine::Runtime>(options);
    ASSERT_TRUE(runtime_->start(0));
}

void TweenTest::TearDown()
{
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void TweenTest::frames(int count, double delta)
{
    for (int i = 0; i < count; ++i) {
        runtime_->step(delta);
    }
}

engine::Object& TweenTest::object(const std::string& name)
{
    engine::Ref<engine::Object> found = world().findObject(name, true);
    if (!found) {
        throw std::runtime_error("no object " + name);
    }
    return *found;
}

std::function<void()> TweenTest::note(const std::string& line)
{
    return [this, line] { journal_.push_back(line); };
}

} // namespace tweentest
