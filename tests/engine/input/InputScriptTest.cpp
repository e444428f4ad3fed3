/*
 * Checks how script text becomes a list of input events, one per line made of a time, a verb and
 * its arguments, and how faulty scripts are reported. The parse tests work on strings, while the
 * load test writes real files into a temporary folder. Both routes fail by throwing
 * InputScriptError, whose message begins with the source and line, so the tests check that prefix
 * as well as the problem.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(InputScript, ReadsEveryVerbSkippingCommentsAndBlanks)
{
    // Packs the layouts a script may use into one text: leading blanks, a tab as separator, a
    // trailing comment, a CR LF line end, an exponent in a time and a last line without a newline.
    // Ten lines give eight events, as the first is a comment and the second is blank.
    const std::string text = "# walk to the door and open it\n"
                             "\n"
                             "0      joystick 0 1\n"
                             "  1.5\tlook 12 -4.5   # turn right a little\n"
                             "2 tap interact\r\n"
                             "2.5 key-down Space\n"
                             "3e0 key-up Space\n"
                             "4 joystick 0 0\n"
                             "5 type Ghost\n"
                             "6 keyboard focus-lost";
    const std::vector<InputEvent> events = InputScript::parse(text, "walk.txt");
    ASSERT_EQ(events.size(), 8u);

    EXPECT_EQ(events[0].kind, InputEvent::Kind::Joystick);
    EXPECT_EQ(events[0].value, glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(events[0].line, 3);

    EXPECT_EQ(events[1].kind, InputEvent::Kind::Look);
    EXPECT_DOUBLE_EQ(events[1].time, 1.5);
    EXPECT_EQ(events[1].value, glm::vec2(12.0f, -4.5f));

    EXPECT_EQ(events[2].kind, InputEvent::Kind::Tap);
    // The carriage return of the CR LF line end must not stick to the name, or no button key would
    // match it.
    EXPECT_EQ(events[2].name, "interact");

    EXPECT_EQ(events[3].kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(events[3].name, "Space");
    EXPECT_EQ(events[4].kind, InputEvent::Kind::KeyUp);
    EXPECT_DOUBLE_EQ(events[4].time, 3.0);

    EXPECT_EQ(events[5].value, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(events[5].line, 8);

    EXPECT_EQ(events[6].kind, InputEvent::Kind::Type);
    EXPECT_EQ(events[6].name, "Ghost");
    EXPECT_EQ(events[7].kind, InputEvent::Kind::Keyboard);
    EXPECT_EQ(events[7].name, "focus-lost");

    // A script with nothing in it is valid and gives an empty list, not an error.
    EXPECT_TRUE(InputScript::parse("", "empty.txt").empty());
    EXPECT_TRUE(InputScript::parse("# nothing\n\n   \n", "comments.txt").empty());
}

TEST(InputScript, SortsByTimeKeepingFileOrderForTies)
{
    const std::string text = "3 tap pause\n"
                             "1 tap first\n"
                             "2 tap a\n"
                             "1 tap second\n"
                             "2 tap b\n"
                             "1 tap third\n";
    std::vector<std::string> order;
    for (const InputEvent& event : InputScript::parse(text, "order.txt")) {
        order.push_back(event.name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "a", "b", "pause"}));
}

// One faulty script, the line that must be blamed (from 1) and the problem to be named. The
// problem is looked for anywhere in the message, so it need not be the whole text.
struct BadLine {
    std::string text;
    int line;
    std::string problem;
};

TEST(InputScript, ErrorsNameTheFileTheLineAndTheProblem)
{
    // A number has to use up its whole word, so '1s' is refused though it starts with a digit.
    // Infinity is reported as not a number, while a finite value that is too large is reported as
    // out of range. The script with a zero byte is built with an explicit length of 7, since a
    // plain literal would end at that byte and leave an empty script.
    const std::vector<BadLine> cases = {
        {"tap interact", 1, "'tap' is not a time"},
        {"-1 tap interact", 1, "'-1' is not a time"},
        {"nan tap interact", 1, "'nan' is not a time"},
        {"1s tap interact", 1, "'1s' is not a time"},
        {"# header\n\n2.0", 3, "missing verb"},
        {"1 jump", 1, "unknown verb 'jump'"},
        {"1 TAP interact", 1, "unknown verb 'TAP'"},
        {"1 tap", 1, "tap takes a button key, got 0 arguments"},
        {"1 tap interact crouch", 1, "tap takes a button key, got 2 arguments"},
        {"0 tap a\n1 joystick 0.5", 2, "joystick takes x and y, got 1 argument"},
        {"1 joystick 0.5 up", 1, "y 'up' is not a number"},
        {"1 joystick 1.5 0", 1, "x '1.5' is outside [-1, 1]"},
        {"1 joystick 0 -1.01", 1, "y '-1.01' is outside [-1, 1]"},
        {"1 look 3", 1, "look takes dx and dy, got 1 argument"},
        {"1 look inf 0", 1, "dx 'inf' is not a number"},
        // Beyond a float, or far beyond any real movement of a frame.
        {"1 look 1e39 0", 1, "dx '1e39' is outside [-10000, 10000]"},
        {"1 look 0 -20000", 1, "dy '-20000' is outside [-10000, 10000]"},
        // Bytes a terminal would act on are spelled out.
        {"1 \x1b[2Jtap a", 1, "unknown verb '\\x1b[2Jtap'"},
        {std::string("\0 tap a", 7), 1, "'\\x00' is not a time"},
        {"1 key-down", 1, "key-down takes a key name, got 0 arguments"},
        {"1 key-up a b", 1, "key-up takes a key name, got 2 arguments"},
        {"1 type", 1, "type takes a text, got 0 arguments"},
        {"1 type two words", 1, "type takes a text, got 2 arguments"},
        {"1 keyboard closed", 1, "keyboard takes done, cancel or focus-lost, not 'closed'"},
        // The first faulty line is reported, even when a later one sorts earlier.
        {"5 tap a\n4 bogus\n0 bogus", 2, "unknown verb 'bogus'"},
    };
    for (const BadLine& bad : cases) {
        try {
            InputScript::parse(bad.text, "scripts/bad.txt");
            // Reached only when parse accepted a faulty script. The failure is recorded and the
            // loop goes on, so one run shows every case that is wrongly accepted.
            ADD_FAILURE() << "no error for: " << bad.text;
        } catch (const InputScriptError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.source(), "scripts/bad.txt");
            EXPECT_EQ(error.line(), bad.line) << message;
            // rfind from position 0 can match only at the very start, so this tests for a prefix
            // such as "scripts/bad.txt:2: ".
            EXPECT_EQ(message.rfind("scripts/bad.txt:" + std::to_string(bad.line) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(bad.problem), std::string::npos)
                << message << " (expected: " << bad.problem << ")";
        }
    }
}

TEST(InputScript, LoadsFilesAndNamesTheOnesItCannotRead)
{
    // The process id in the folder name keeps test runs that go on at the same time out of each
    // other's files.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("input-script-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / "walk.txt";
    {
        // The inner block closes the stream, so the text is written out before load opens the
        // file.
        std::ofstream out(script);
        out << "0.5 tap crouch\n1 bad line\n";
    }
    try {
        InputScript::load(script);
        ADD_FAILURE() << "no error for a bad line";
    } catch (const InputScriptError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(script.string() + ":2: ", 0), 0u) << error.what();
    }

    {
        // Opening the file again empties it first, so the bad line is gone and one event is left.
        std::ofstream out(script);
        out << "0.5 tap crouch\n";
    }
    const std::vector<InputEvent> events = InputScript::load(script);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "crouch");

    // A pipe named like a script is refused at once, never waited on.
    const std::filesystem::path pipe = folder / "pipe.txt";
    // Asserted, because a pipe that was never made would be refused as a missing file and the loop
    // below would pass without testing a pipe.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::filesystem::path& unreadable : {folder / "missing.txt", folder, pipe}) {
        try {
            InputScript::load(unreadable);
            ADD_FAILURE() << "no error for " << unreadable;
        } catch (const InputScriptError& error) {
            EXPECT_EQ(error.line(), 0);
            EXPECT_NE(std::string(error.what()).find(unreadable.string()), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine
