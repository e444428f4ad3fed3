/*
 * Checks how the current time is chosen between the device clock and an HTTP time service, and how
 * the settings for this are read. The requests go to a loopback server held by the fixture.
 * TimeRequester keeps its settings and reference time in static state: SetUp points it at that
 * server, and TearDown puts default settings and a fresh reference back so that later tests do not
 * inherit them. The settings tests read whole folders and compare the values and the logged
 * errors.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/foundation/utils/connectivity/ConnectivitySettings.h"
#include "game/foundation/utils/time/TimeRequester.h"
#include "game/foundation/utils/time/TimeServiceSettings.h"
#include "game/foundation/utils/time/TimeUtils.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/LoopbackServer.h"

namespace utilstest {
namespace {

using namespace std::chrono;
using enginetest::LoopbackAnswer;
using enginetest::LoopbackServer;

class TimeRequesterTest : public ::testing::Test {
protected:
    void SetUp() override { useService(server_.url("/utc/now")); }
    void TearDown() override
    {
        TimeRequester::Configure(TimeServiceSettings{});
        TimeRequester::SetOnlineReferenceTime(DateTimeClock::UtcNow());
    }

    static void useService(std::string url, milliseconds timeout = milliseconds(2000))
    {
        TimeServiceSettings settings;
        settings.serviceUrl = std::move(url);
        settings.timeout = timeout;
        TimeRequester::Configure(settings);
    }

    // The result lies within the device clock's readings around the call.
    static void expectDeviceTime(DateTime got, DateTime before, DateTime after)
    {
        EXPECT_GE(got, before);
        EXPECT_LE(got, after);
    }

    LoopbackServer server_;
    engine::LogCapture log_;
};

TEST_F(TimeRequesterTest, TheOnlineTimeBecomesTheReferenceAndIsLogged)
{
    // The answer ends in a newline, which parsing has to tolerate.
    server_.answer("/utc/now", LoopbackAnswer::text(200, "2030-01-02T03:04:05Z\n"));
    const DateTime online = TimeRequester::GetOnlineTime();
    EXPECT_EQ(TimeUtils::ParseDateToString(online), "2030-01-02T03:04:05Z");
    EXPECT_EQ(TimeRequester::OnlineReferenceTime(), online);
    EXPECT_EQ(log_.messages(engine::LogLevel::Info),
              std::vector<std::string>{"Current Time: 2030-01-02T03:04:05Z"});
    ASSERT_EQ(server_.requestCount("/utc/now"), 1u);
    EXPECT_EQ(server_.requests()[0].method, "GET");
}

TEST_F(TimeRequesterTest, WithinADayOfTheReferenceTheDeviceClockIsUsedWithoutTheNetwork)
{
    server_.answer("/utc/now", LoopbackAnswer::text(200, "2030-01-02T03:04:05Z"));
    // An age of 23 hours leaves an hour's margin under the limit of a day, so a slow run does not
    // tip the result. The service would answer with 2030, so a request would show in the returned
    // time as well as in the count.
    TimeRequester::SetOnlineReferenceTime(DateTimeClock::UtcNow() - hours(23));
    const DateTime before = DateTimeClock::UtcNow();
    const DateTime current = TimeRequester::GetCurrentTime();
    expectDeviceTime(current, before, DateTimeClock::UtcNow());
    EXPECT_EQ(server_.requestCount("/utc/now"), 0u);

    // More than a day apart, either way: the service is asked.
    TimeRequester::SetOnlineReferenceTime(DateTimeClock::UtcNow() + hours(25));
    EXPECT_EQ(TimeUtils::ParseDateToString(TimeRequester::GetCurrentTime()), "2030-01-02T03:04:05Z");
    EXPECT_EQ(server_.requestCount("/utc/now"), 1u);
}

TEST_F(TimeRequesterTest, AnyFailureGivesTheDeviceClockAndKeepsTheReference)
{
    enginetest::ClosedPort closed;
    struct Case {
        std::string name;
        std::string url;
        LoopbackAnswer answer;
    };
    // The error status carries a well-formed date, so only the status can reject it. In the
    // refused case the server would answer, but the URL leads to a closed port.
    const std::vector<Case> cases{
        {"error status", server_.url("/utc/now"), LoopbackAnswer::text(503, "2030-01-02T03:04:05Z")},
        {"not a date", server_.url("/utc/now"), LoopbackAnswer::text(200, "tuesday")},
        {"redirect without end", server_.url("/loop"), LoopbackAnswer::redirect("/loop")},
        {"refused", closed.url("/utc/now"), LoopbackAnswer::text(200, "2030-01-02T03:04:05Z")},
        // Answering after the time-out: the call gives up instead of waiting.
        {"silent", server_.url("/utc/now"),
         LoopbackAnswer::text(200, "2030-01-02T03:04:05Z").after(milliseconds(3000))},
    };
    for (const Case& c : cases) {
        // One capture serves all cases, so it is emptied first; otherwise a warning from an
        // earlier case with the same URL would satisfy the check below.
        log_.clear();
        server_.answer("/utc/now", c.answer);
        server_.answer("/loop", LoopbackAnswer::redirect("/loop"));
        useService(c.url, milliseconds(300));
        // Two days old, so GetCurrentTime has to ask the service instead of going straight to the
        // device clock. The reference must come through unchanged, or a failed request would count
        // as a confirmed time.
        const DateTime reference = DateTimeClock::UtcNow() - hours(48);
        TimeRequester::SetOnlineReferenceTime(reference);
        const DateTime before = DateTimeClock::UtcNow();
        const DateTime got = TimeRequester::GetCurrentTime();
        expectDeviceTime(got, before, DateTimeClock::UtcNow());
        EXPECT_EQ(TimeRequester::OnlineReferenceTime(), reference) << c.name;
        EXPECT_TRUE(log_.messages(engine::LogLevel::Info).empty()) << c.name;
        EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, c.url)) << c.name;
    }
}

TEST(UtilsSettingsTest, TheShippedSettingsHoldTheFixedSchemesAndPaths)
{
    const TimeServiceSettings time = TimeServiceSettings::read(GAME_CONTENT_DIR);
    // A search from the end limited to position 0 matches only a prefix, so this is a starts-with
    // check.
    EXPECT_EQ(time.serviceUrl.rfind("http://", 0), 0u) << time.serviceUrl;
    EXPECT_EQ(time.serviceUrl.substr(time.serviceUrl.size() - 8), "/utc/now");
    EXPECT_EQ(time.timeout, milliseconds(5000));

    const ConnectivitySettings connectivity = ConnectivitySettings::read(GAME_CONTENT_DIR);
    ASSERT_EQ(connectivity.testUrls.size(), 2u);
    const std::string& testFile = connectivity.testUrls[0];
    const std::string& homePage = connectivity.testUrls[1];
    EXPECT_EQ(testFile.rfind("http://", 0), 0u) << testFile;
    EXPECT_EQ(testFile.substr(testFile.size() - 16), "/connecttest.txt");
    EXPECT_EQ(homePage.rfind("https://", 0), 0u) << homePage;
    // The search starts after the 8 characters of the scheme, so the first slash found ends the
    // host name. As it must also be the last character, the URL has no further path.
    EXPECT_EQ(homePage.find('/', 8), homePage.size() - 1) << homePage;
}

// A wrong value does not stop the reading: the service URL becomes empty, the time-out is 5000 ms
// and the URL list keeps one entry. Each of the three keys leaves one error, in reading order.
TEST(UtilsSettingsTest, WrongValuesAreReportedNamingTheFileAndKey)
{
    engine::LogCapture log;
    const std::string folder = std::string(GAME_TEST_FIXTURES) + "/utils/bad-settings";
    const TimeServiceSettings time = TimeServiceSettings::read(folder);
    EXPECT_EQ(time.serviceUrl, "");
    EXPECT_EQ(time.timeout, milliseconds(5000));
    const ConnectivitySettings connectivity = ConnectivitySettings::read(folder);
    EXPECT_EQ(connectivity.testUrls, std::vector<std::string>{"http://127.0.0.1:9/connecttest.txt"});

    std::vector<std::string> keys;
    for (const engine::LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Error);
        EXPECT_NE(entry.context.find("bad-settings/settings.json"), std::string::npos) << entry.context;
        // A message begins with its key, so the text up to the first blank is the key alone.
        keys.push_back(entry.message.substr(0, entry.message.find(' ')));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"time.serviceUrl", "time.timeoutMilliseconds",
                                              "connectivity.testUrls"}));

    // A correct file read the same way shows that 250 ms replaces the 5000 ms seen above.
    const TimeServiceSettings fixture = TimeServiceSettings::read(std::string(GAME_TEST_FIXTURES) + "/utils");
    EXPECT_EQ(fixture.serviceUrl, "http://127.0.0.1:9/utc/now");
    EXPECT_EQ(fixture.timeout, milliseconds(250));
}

} // namespace
} // namespace utilstest
