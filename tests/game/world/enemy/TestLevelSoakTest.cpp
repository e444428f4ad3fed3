// An hour of game time in the content test level, headless, the player
// standing where he starts with nothing in view: the HUD is told every frame
// that there is nothing to interact with. Once the first minute has settled
// the allocator, nothing the game keeps may grow frame by frame, so the
// resident size stays where it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "tests/support/RuntimeTest.h"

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

class TestLevelSoakTest : public enginetest::RuntimeTest {
protected:
    TestLevelSoakTest() : RuntimeTest("test-level-soak", GAME_CONTENT_DIR)
    {
        useSeed(1);
        useFrame(kFrame);
    }

    void play(double duration) { seconds(duration); }
};

TEST_F(TestLevelSoakTest, AnHourOfPlayKeepsTheResidentSizeOfTheFirstMinute)
{
#ifdef GAME_TEST_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer holds freed memory in quarantine: the resident size says nothing here";
#endif
    start(10);
    ASSERT_FALSE(HasFatalFailure());
    play(60.0);
    const std::int64_t afterFirstMinute = residentBytes();
    play(59.0 * 60.0);
    const std::int64_t afterHour = residentBytes();
    EXPECT_LE(afterHour - afterFirstMinute, kSlackBytes)
        << "resident " << afterFirstMinute / 1024 << " KiB after a minute, " << afterHour / 1024
        << " KiB after an hour";
}

} // namespace
