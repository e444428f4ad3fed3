/*
 * Checks the text, level and context that BLogger sends to the log captured in log_. The tests
 * that write lines get their logger from makeLogger(), call it and then read the captured entries
 * back. The last test gets no logger: it expects loading a template with an unknown colour name to
 * throw.
 */
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "game/foundation/utils/logger/BLogger.h"
#include "tests/game/foundation/utils/UtilsFixture.h"

namespace utilstest {
namespace {

class LoggerTest : public UtilsTest {
protected:
    // Starts the world itself, so a test calls this once and does not call start() as well. The
    // component is held in logger_, because the local handle to its object ends with this method.
    BLogger& makeLogger()
    {
        start();
        engine::Ref<engine::Object> made = world().instantiate("templates/logger.json");
        logger_ = made->getComponent<BLogger>();
        // Drops whatever startup and loading logged, so lines()[0] is the first line the test
        // itself causes.
        log_.clear();
        return *logger_;
    }

    // Returns a copy, so an entry indexed straight from the call lasts only for that expression.
    std::vector<engine::LogEntry> lines() const { return log_.entries(); }

    engine::Ref<BLogger> logger_;
};

TEST_F(LoggerTest, ColouredLinesCarryTheFirstAuthoredColourOrWhite)
{
    BLogger& logger = makeLogger();
    struct Case {
        LoggerColor color;
        std::string expected;
    };
    // YELLOW (1, 0.5, 0): 0.5 * 255 = 127.5 rounds to even, 128 = 0x80.
    // BLUE is authored twice, by name and by number: the first entry wins.
    const std::vector<Case> cases{
        {LoggerColor::YELLOW, "<color=#FF8000>x</color>"},
        {LoggerColor::BLUE, "<color=#0000FF>x</color>"},
        {LoggerColor::GREEN, "<color=white>x</color>"},
        {LoggerColor::WHITE, "<color=white>x</color>"},
    };
    for (const Case& c : cases) {
        log_.clear();
        logger.Log("x", c.color);
        ASSERT_EQ(lines().size(), 1u);
        EXPECT_EQ(lines()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(lines()[0].message, c.expected);
    }
}

TEST_F(LoggerTest, TitledLinesAreBoldSizeTwelveAndColouredAndNameTheirObject)
{
    BLogger& logger = makeLogger();
    engine::Ref<engine::Object> door = world().createObject("Door");
    logger.LogWithTitle("LOCAL SAVE", "Load data", LoggerColor::YELLOW, door.get());
    // RED comes out white below, the fallback for a colour without an authored entry; the context
    // is recorded all the same.
    logger.Log("plain", LoggerColor::RED, door.get());
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[0].message,
              "<color=#FF8000><size=12><b>LOCAL SAVE</b></size></color> : <color=#FF8000>Load data</color>");
    EXPECT_EQ(lines()[0].context, door->path());
    EXPECT_EQ(lines()[1].message, "<color=white>plain</color>");
    EXPECT_EQ(lines()[1].context, door->path());
}

TEST_F(LoggerTest, WarningsAndErrorsAreWrittenUnchanged)
{
    BLogger& logger = makeLogger();
    logger.LogWarning("<b>careful</b>");
    logger.LogError("broken");
    EXPECT_EQ(log_.messages(engine::LogLevel::Warning), std::vector<std::string>{"<b>careful</b>"});
    EXPECT_EQ(log_.messages(engine::LogLevel::Error), std::vector<std::string>{"broken"});
}

TEST_F(LoggerTest, SwitchedOffItWritesNothingAtAll)
{
    BLogger& logger = makeLogger();
    EXPECT_TRUE(logger.Enabled());
    logger.SetEnabled(false);
    EXPECT_FALSE(logger.logEnabled);
    logger.Log("a", LoggerColor::YELLOW);
    logger.LogWithTitle("T", "b", LoggerColor::BLUE);
    logger.LogWarning("c");
    logger.LogError("d");
    EXPECT_TRUE(lines().empty());

    // The first LogError("d") was dropped, not held back until now, or the count below would be 2.
    logger.SetEnabled(true);
    logger.LogError("d");
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 1);
}

TEST_F(LoggerTest, AnUnknownAuthoredColourNameFailsTheLoadNamingTheField)
{
    start();
    EXPECT_THROW(
        {
            try {
                world().instantiate("templates/bad-logger.json");
            } catch (const engine::SceneError& error) {
                EXPECT_NE(std::string(error.what()).find("colors"), std::string::npos) << error.what();
                EXPECT_NE(std::string(error.what()).find("PURPLE"), std::string::npos) << error.what();
                // Rethrown so that EXPECT_THROW sees it; swallowing it here would fail the outer
                // check.
                throw;
            }
        },
        engine::SceneError);
}

} // namespace
} // namespace utilstest
