/*
 * Drives scripted input through a clock, both as raw events from takeDue and as whole per-frame
 * states from advance. Scripts are written as text and parsed, and batches of events are compared
 * as "verb name" lines. The times passed in are absolute script times, not deltas. Each test moves
 * one playback object forward, so every expectation depends on the calls made before it.
 */
#include "engine/input/InputPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Renders a batch in order, so that one comparison checks both content and sequence. Time, value
// and line are left out, which means a joystick or look event shows none of its numbers here.
std::vector<std::string> describe(const std::vector<InputEvent>& events)
{
    std::vector<std::string> lines;
    for (const InputEvent& event : events) {
        lines.push_back(std::string(inputVerb(event.kind)) + " " + event.name);
    }
    return lines;
}

// Parses the text in memory; "test.txt" is just the source name for error messages and no file is
// opened. A malformed script throws, so a typo in a test fails it instead of quietly dropping an
// event.
InputPlayback playback(const std::string& text)
{
    return InputPlayback(InputScript::parse(text, "test.txt"));
}

TEST(InputPlayback, HandsOutEachEventOnceWhenItComesDue)
{
    InputPlayback script = playback("0 tap a\n"
                                    "0.5 tap b\n"
                                    "0.5 tap c\n"
                                    "2 tap d\n");
    // Counts events, not distinct times: four events at three times give 4.
    EXPECT_EQ(script.remaining(), 4u);
    EXPECT_DOUBLE_EQ(script.endTime(), 2.0);

    EXPECT_EQ(describe(script.takeDue(0.0)), (std::vector<std::string>{"tap a"}));
    EXPECT_TRUE(script.takeDue(0.0).empty());
    // Only 0.01 short of the next event and still nothing is due, so any tolerance for inexact
    // frame sums has to be smaller than that.
    EXPECT_TRUE(script.takeDue(0.49).empty());
    EXPECT_EQ(describe(script.takeDue(0.5)), (std::vector<std::string>{"tap b", "tap c"}));
    // Time going back hands out nothing again.
    EXPECT_TRUE(script.takeDue(0.1).empty());
    EXPECT_FALSE(script.finished());
    // A long frame hands out everything it passed over, in order.
    EXPECT_EQ(describe(script.takeDue(10.0)), (std::vector<std::string>{"tap d"}));
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(script.takeDue(20.0).empty());
}

TEST(InputPlayback, FrameSumsDoNotMakeAnEventLate)
{
    // Sums of binary-inexact deltas fall just short of these event times
    // (15 frames of 1/60 give 0.24999999999999997).
    struct Case {
        double dt;
        std::string script;
        // Number of steps of dt, counted from 1, at which the event must come out: 0.25 s at 60
        // frames a second is frame 15. Comparing the raw sum with the event time would deliver it
        // one frame later, at 16.
        int frame;
    };
    const std::vector<Case> cases = {
        {1.0 / 60.0, "0.25 tap interact", 15},
        {0.1, "1 tap interact", 10},
        {1.0 / 60.0, "1 tap interact", 60},
    };
    for (const Case& c : cases) {
        InputPlayback script = playback(c.script);
        double now = 0.0;
        int frame = 0;
        // The cap ends the loop if the event never comes due; frame is then 1000 and the
        // comparison below fails instead of the test hanging.
        while (!script.finished() && frame < 1000) {
            now += c.dt;
            ++frame;
            script.takeDue(now);
        }
        EXPECT_EQ(frame, c.frame) << c.script << " at dt " << c.dt;
    }
}

TEST(InputPlayback, AdvanceBuildsTheFrameState)
{
    InputPlayback script = playback("0.1 joystick 0.5 -1\n"
                                    "0.1 look 3 4\n"
                                    "0.1 look 1 -1\n"
                                    "0.1 tap interact\n"
                                    "0.1 tap interact\n"
                                    "0.2 key-down W\n"
                                    "0.3 look 2 2\n"
                                    "0.4 key-down Space\n"
                                    "0.4 key-up Space\n"
                                    "0.5 joystick 0 0\n"
                                    "0.5 key-up W\n");

    const InputState start = script.advance(0.0);
    EXPECT_EQ(start.joystick, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(start.look, glm::vec2(0.0f, 0.0f));
    EXPECT_TRUE(start.taps.empty());

    const InputState first = script.advance(0.1);
    EXPECT_EQ(first.joystick, glm::vec2(0.5f, -1.0f));
    // Look movements of one frame add up: (3, 4) + (1, -1) = (4, 3). The joystick is a position,
    // so it is taken as it stands.
    EXPECT_EQ(first.look, glm::vec2(4.0f, 3.0f));
    // Two taps of one button in a frame stay two entries, so a quick double tap is not lost.
    EXPECT_EQ(first.taps, (std::vector<std::string>{"interact", "interact"}));
    EXPECT_TRUE(first.tapped("interact"));
    EXPECT_FALSE(first.tapped("crouch"));

    // The joystick stays held; look and taps last one frame.
    const InputState second = script.advance(0.2);
    EXPECT_EQ(second.joystick, glm::vec2(0.5f, -1.0f));
    EXPECT_EQ(second.look, glm::vec2(0.0f, 0.0f));
    EXPECT_TRUE(second.taps.empty());
    // In the frame of the press the key counts as both pressed and held; in the next frame only
    // the held part remains.
    EXPECT_TRUE(second.keyPressed("W"));
    EXPECT_TRUE(second.keyHeld("W"));

    const InputState third = script.advance(0.3);
    EXPECT_EQ(third.look, glm::vec2(2.0f, 2.0f));
    EXPECT_FALSE(third.keyPressed("W"));
    EXPECT_TRUE(third.keyHeld("W"));

    // Pressed and released within one frame: both edges, not held.
    const InputState fourth = script.advance(0.4);
    EXPECT_TRUE(fourth.keyPressed("Space"));
    EXPECT_TRUE(fourth.keyReleased("Space"));
    EXPECT_FALSE(fourth.keyHeld("Space"));
    // W, down since 0.2, is untouched by the press and release of Space.
    EXPECT_EQ(fourth.keysHeld, (std::vector<std::string>{"W"}));

    const InputState fifth = script.advance(0.5);
    // The stick returns to the centre because the script says so at 0.5; nothing else resets it.
    EXPECT_EQ(fifth.joystick, glm::vec2(0.0f, 0.0f));
    EXPECT_TRUE(fifth.keyReleased("W"));
    EXPECT_TRUE(fifth.keysHeld.empty());
    EXPECT_TRUE(script.finished());
}

// Edges are reported only when the held state really changes: pressing a held key or releasing one
// that is up gives neither an edge nor an error.
TEST(InputPlayback, RepeatedPressesAndStrayReleasesChangeNothing)
{
    InputPlayback script = playback("0 key-down W\n"
                                    "1 key-down W\n"
                                    "1 key-up Q\n"
                                    "2 key-up W\n"
                                    "2 key-up W\n");
    EXPECT_TRUE(script.advance(0.0).keyPressed("W"));
    const InputState repeat = script.advance(1.0);
    EXPECT_TRUE(repeat.keysPressed.empty());
    EXPECT_TRUE(repeat.keysReleased.empty());
    EXPECT_EQ(repeat.keysHeld, (std::vector<std::string>{"W"}));
    // Both releases of W fall due in this frame. The first takes W out of the held keys and the
    // second finds it already up, so one release is reported.
    const InputState release = script.advance(2.0);
    EXPECT_EQ(release.keysReleased, (std::vector<std::string>{"W"}));
    EXPECT_TRUE(release.keysHeld.empty());
}

// takeDue updates the held state as well as returning the events, so a caller that handles events
// itself can still ask for the stick and keys.
TEST(InputPlayback, TakeDueKeepsTheHeldJoystickAndKeys)
{
    InputPlayback script = playback("1 joystick -0.25 0.75\n2 key-down E\n");
    script.takeDue(1.0);
    EXPECT_EQ(script.joystick(), glm::vec2(-0.25f, 0.75f));
    EXPECT_TRUE(script.keysHeld().empty());
    script.takeDue(2.0);
    EXPECT_EQ(script.keysHeld(), (std::vector<std::string>{"E"}));
}

TEST(InputPlayback, EmptyAndUnsortedInput)
{
    // A playback without events counts as finished from the start and ends at time 0.
    InputPlayback empty;
    EXPECT_TRUE(empty.finished());
    EXPECT_DOUBLE_EQ(empty.endTime(), 0.0);
    EXPECT_TRUE(empty.takeDue(100.0).empty());

    // Events built by hand in any order come out by time, ties in order.
    std::vector<InputEvent> events(3);
    // The fields are time, kind, name, value and line. The two events at 1.0 have to keep their
    // relative order while the one at 2.0 moves behind them, which takes a stable sort.
    events[0] = {2.0, InputEvent::Kind::Tap, "late", {}, 1};
    events[1] = {1.0, InputEvent::Kind::Tap, "early", {}, 2};
    events[2] = {1.0, InputEvent::Kind::Tap, "early-too", {}, 3};
    InputPlayback unsorted(events);
    EXPECT_EQ(describe(unsorted.takeDue(5.0)),
              (std::vector<std::string>{"tap early", "tap early-too", "tap late"}));
}

} // namespace
} // namespace engine
