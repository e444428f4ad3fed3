/*
 * Checks CommandLine::parse by handing it argument lists and reading the CommandLineResult that
 * comes back: the options when ok() holds, the error text when it does not. Where a list should
 * parse, ok() is asserted first with the error streamed in, so a refused list stops the test with
 * its reason before any option is read. The tests share no state, so they can run in any order. A
 * table of bad lists covers the refusals.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CommandLine, DefaultsWithoutArguments)
{
    const CommandLineResult result = CommandLine::parse({});
    ASSERT_TRUE(result.ok()) << result.error;
    const PlayOptions& options = result.options;
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.seconds.has_value());
    EXPECT_DOUBLE_EQ(options.dt, 1.0 / 60.0);
    // The optionals stay empty when their option is absent, which keeps "not given" apart from a
    // given 0.
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_FALSE(options.dataDir.has_value());
    EXPECT_FALSE(options.inputScript.has_value());
    EXPECT_FALSE(options.scene.has_value());
    EXPECT_FALSE(options.screenshot.has_value());
    EXPECT_FALSE(options.help);
}

TEST(CommandLine, ReadsEveryOption)
{
    // Both spellings are mixed on purpose: "--dt=0.02" carries its value, "--seconds" takes the
    // next argument. The seed is 2^64 - 1, the largest unsigned 64-bit value, which a signed
    // integer could not hold and a double would round.
    const CommandLineResult result = CommandLine::parse(
        {"--headless", "--seconds", "12.5", "--dt=0.02", "--seed", "18446744073709551615", "--data", "/tmp/d",
         "--input", "walk.txt", "--scene=3", "--screenshot", "out.png"});
    ASSERT_TRUE(result.ok()) << result.error;
    const PlayOptions& options = result.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seconds, 12.5);
    EXPECT_DOUBLE_EQ(options.dt, 0.02);
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(options.inputScript, std::filesystem::path("walk.txt"));
    EXPECT_EQ(options.scene, 3);
    EXPECT_EQ(options.screenshot, std::filesystem::path("out.png"));
}

TEST(CommandLine, EdgeValuesAndRepeats)
{
    const CommandLineResult result =
        CommandLine::parse({"--seconds", "0", "--seed", "0", "--scene", "0", "--dt", "1e-3", "--dt", "0.5"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.seconds, 0.0);
    EXPECT_EQ(result.options.seed, 0u);
    EXPECT_EQ(result.options.scene, 0);
    // The last of repeated options wins.
    EXPECT_DOUBLE_EQ(result.options.dt, 0.5);

    // The bounds themselves are sane values.
    const CommandLineResult bounds = CommandLine::parse({"--dt", "1e-4", "--seconds", "1e6"});
    ASSERT_TRUE(bounds.ok()) << bounds.error;
    EXPECT_DOUBLE_EQ(bounds.options.dt, 1e-4);
    EXPECT_EQ(bounds.options.seconds, 1e6);
    // The upper bound of the step is accepted too, while 1.5 is refused in the table of errors.
    EXPECT_TRUE(CommandLine::parse({"--dt", "1"}).ok());
}

TEST(CommandLine, HelpStopsParsing)
{
    // The third list ends in an unknown option, an error on its own, so ok() shows that nothing
    // after --help was looked at.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--headless", "--help", "--bogus"}}) {
        const CommandLineResult result = CommandLine::parse(args);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_TRUE(result.options.help);
    }
    EXPECT_NE(CommandLine::usage("game").find("--screenshot"), std::string::npos);
}

TEST(CommandLine, ArgcArgvSkipsTheProgramName)
{
    // The first entry is the program's name. Were it parsed, "game" would be refused as an
    // unexpected argument, as "level1" is in the table of errors.
    const char* argv[] = {"game", "--headless", "--seconds", "2"};
    const CommandLineResult result = CommandLine::parse(4, argv);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.seconds, 2.0);
}

struct BadCase {
    std::vector<std::string> args;
    // Every fragment must appear in the error.
    std::vector<std::string> fragments;
};

TEST(CommandLine, ErrorsNameTheOptionAndTheValue)
{
    // Some rows sit right at an edge: 18446744073709551616 is 2^64, one past the largest seed, and
    // 1000001 is one past the longest run. "--headless" after "--seconds" counts as a missing
    // value, while "-1" is taken as the value and refused for its range.
    const std::vector<BadCase> cases = {
        {{"--seconds"}, {"--seconds", "needs a value"}},
        {{"--seconds", "--headless"}, {"--seconds", "needs a value"}},
        {{"--seconds", "abc"}, {"--seconds", "'abc'"}},
        {{"--seconds", "-1"}, {"--seconds", "'-1'"}},
        {{"--seconds", "nan"}, {"--seconds", "'nan'"}},
        {{"--seconds", "inf"}, {"--seconds", "'inf'"}},
        {{"--seconds", "3s"}, {"--seconds", "'3s'"}},
        {{"--seconds="}, {"--seconds", "''"}},
        {{"--dt", "0"}, {"--dt", "'0'", "0.0001 to 1"}},
        // A frame too short to move the clock, or so long that no frame fits
        // in the run.
        {{"--dt", "1e-320"}, {"--dt", "'1e-320'", "0.0001 to 1"}},
        {{"--dt", "0.00009"}, {"--dt", "'0.00009'", "0.0001 to 1"}},
        {{"--dt", "1e300"}, {"--dt", "'1e300'", "0.0001 to 1"}},
        {{"--dt=1.5"}, {"--dt", "'1.5'", "0.0001 to 1"}},
        {{"--seconds", "1e300"}, {"--seconds", "'1e300'", "0 to 1000000"}},
        {{"--seconds", "1000001"}, {"--seconds", "'1000001'", "0 to 1000000"}},
        // Bytes a terminal would act on are shown spelled out.
        {{"--scene", "\x1b[2J"}, {"--scene", "'\\x1b[2J'"}},
        {{"--bogus\x07"}, {"unknown option", "'--bogus\\x07'"}},
        {{"--dt", "-0.01"}, {"--dt", "'-0.01'"}},
        {{"--dt"}, {"--dt", "needs a value"}},
        {{"--seed", "-1"}, {"--seed", "'-1'"}},
        {{"--seed", "18446744073709551616"}, {"--seed", "'18446744073709551616'"}},
        {{"--seed", "1.5"}, {"--seed", "'1.5'"}},
        {{"--seed", "+4"}, {"--seed", "'+4'"}},
        {{"--scene", "-1"}, {"--scene", "'-1'"}},
        {{"--scene", "two"}, {"--scene", "'two'"}},
        {{"--scene", "99999999999"}, {"--scene", "'99999999999'"}},
        {{"--data"}, {"--data", "needs a value"}},
        {{"--input", ""}, {"--input", "empty"}},
        {{"--screenshot"}, {"--screenshot", "needs a value"}},
        {{"--headless=yes"}, {"--headless", "'yes'"}},
        {{"--fullscreen"}, {"unknown option", "'--fullscreen'"}},
        {{"-x"}, {"unknown option", "'-x'"}},
        {{"level1"}, {"unexpected argument", "'level1'"}},
        // The first fault is the one reported.
        {{"--headless", "--dt", "x", "--bogus"}, {"--dt", "'x'"}},
    };
    for (const BadCase& bad : cases) {
        // The brackets keep the argument borders visible, so the list {"--input", ""} prints as
        // [--input][].
        std::string joined;
        for (const std::string& arg : bad.args) {
            joined += "[" + arg + "]";
        }
        const CommandLineResult result = CommandLine::parse(bad.args);
        // A bad list that parses ends the whole test, leaving later rows unchecked; a missing
        // fragment is only recorded and the loop goes on.
        ASSERT_FALSE(result.ok()) << joined;
        for (const std::string& fragment : bad.fragments) {
            EXPECT_NE(result.error.find(fragment), std::string::npos)
                << joined << " gave: " << result.error << " (missing " << fragment << ")";
        }
    }
}

} // namespace
