/*
 * Checks the helpers that make outside text and numbers fit for messages and use. quotedText and
 * escapedText spell out control and malformed bytes, and checkedNumber replaces a number outside
 * its NumberRange with a default and logs one warning.
 */
#include "engine/base/QuotedText.h"
#include "engine/base/NumberRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"

namespace {

TEST(QuotedText, BytesATerminalWouldActOnAreSpelledOutAndTextIsKept)
{
    // The text is a std::string with an explicit length where it holds a zero byte, which would
    // end a C string early. The "\xc2\x9b" literal is split before "31m" because a hex escape
    // takes in all hex digits that follow.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"walk.txt", "'walk.txt'"},
        {"", "''"},
        {std::string("a\0b", 3), "'a\\x00b'"},
        {"\x1b[2J", "'\\x1b[2J'"},
        {"line\nnext\ttab\r", "'line\\nnext\\ttab\\r'"},
        {"\x7f", "'\\x7f'"},
        // UTF-8 text stays readable; broken sequences and C1 controls do not pass.
        {"Español 中文", "'Español 中文'"},
        {"\xc3", "'\\xc3'"},
        {"\xc2\x9b"
         "31m",
         "'\\xc2\\x9b31m'"},
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"C:\\dir", "'C:\\dir'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::quotedText(c.text), c.shown);
    }
    EXPECT_EQ(engine::escapedText("bad\x1b"), "bad\\x1b");
}

TEST(NumberRange, OnlyFiniteNumbersWithinTheRangePassAndOthersWarnWithTheirDefault)
{
    const engine::NumberRange range{0.0, 1.0};
    EXPECT_EQ(range.text(), "0 to 1");
    for (double inside : {0.0, 0.5, 1.0}) {
        EXPECT_TRUE(range.contains(inside)) << inside;
    }
    // NaN is the awkward one: its comparisons are false, so a check for "below min or above max"
    // would let it pass.
    for (double outside : {-0.1, 1.1, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), 1e300}) {
        // A new capture for each value, so the count of 1 covers this value alone.
        engine::LogCapture log;
        EXPECT_FALSE(range.contains(outside)) << outside;
        EXPECT_EQ(engine::checkedNumber(outside, range, 0.25, "volume", "prefs.json"), 0.25) << outside;
        // ASSERT rather than EXPECT, since entries()[0] below needs an entry to exist.
        ASSERT_EQ(log.count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains("\"volume\" is ")) << outside;
        EXPECT_TRUE(log.contains("outside 0 to 1: using 0.25")) << outside;
        EXPECT_EQ(log.entries()[0].context, "prefs.json");
    }
    engine::LogCapture quiet;
    EXPECT_FLOAT_EQ(engine::checkedNumber(0.75f, range, 0.25f, "volume"), 0.75f);
    EXPECT_EQ(quiet.count(engine::LogLevel::Warning), 0);
}

} // namespace
