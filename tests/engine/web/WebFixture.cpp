#include "tests/engine/web/WebFixture.h"

#include <random>
#include <thread>

namespace enginetest {

void WebTest::SetUp()
{
    std::random_device seed;
    folder_ = std::filesystem::temp_directory_path() / ("web-test-" + std::to_string(seed()));
    std::filesystem::create_directories(folder_);
    engine::RuntimeOptions options;
    options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "web";
    options.dataFolder = folder_ / "data";
    runtime_ = std::make_unique<engine::Runtime>(options);
    ASSERT_TRUE(runtime_->start());
}

void WebTest::TearDown()
{
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool WebTest::framesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        runtime_->step(0.25);
        // The network is real: give the other side a moment between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

engine::WebResponse WebTest::run(engine::WebRequest request)
{
    const std::shared_ptr<engine::WebTransfer> transfer = web().send(std::move(request));
    EXPECT_TRUE(framesUntil([&] { return transfer->done(); })) << "the request did not end";
    return transfer->response();
}

} // namespace enginetest
