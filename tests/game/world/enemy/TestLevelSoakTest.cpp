// An hour of game time in the content test level, headless, the player
// standing where he starts with nothing in view: the HUD is told every frame
// that there is nothing to interact with. Once the first minute has settled
// the allocator, nothing the game keeps may grow frame by frame, so the
// resident size stays where it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"

#if defined(__SANITIZE_ADDRESS__)
#define GAME_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_TEST_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Allocator pages that may still come and go after the first minute.
constexpr std::int64_t kSlackBytes = 4 * 1024 * 1024;

std::int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = 0;
    statm >> sizePages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

class TestLevelSoakTest : public ::testing::Test {
protected:
    TestLevelSoakTest()
    {
        std::random_device unique;
        data_ = std::filesystem::temp_directory_path() / ("test-level-soak-" + std::to_string(unique()));
        std::filesystem::create_directories(data_);
        engine::RuntimeOptions options;
        options.contentFolder = GAME_CONTENT_DIR;
        options.dataFolder = data_;
        options.seed = 1;
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    ~TestLevelSoakTest() override
    {
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

    void play(double seconds)
    {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            runtime_->step(kFrame);
        }
    }

    engine::LogCapture log_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(TestLevelSoakTest, AnHourOfPlayKeepsTheResidentSizeOfTheFirstMinute)
{
#ifdef GAME_TEST_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer holds freed memory in quarantine: the resident size says nothing here";
#endif
    ASSERT_TRUE(runtime_->start(10));
    play(60.0);
    const std::int64_t afterFirstMinute = residentBytes();
    play(59.0 * 60.0);
    const std::int64_t afterHour = residentBytes();
    EXPECT_LE(afterHour - afterFirstMinute, kSlackBytes)
        << "resident " << afterFirstMinute / 1024 << " KiB after a minute, " << afterHour / 1024
        << " KiB after an hour";
}

} // namespace
