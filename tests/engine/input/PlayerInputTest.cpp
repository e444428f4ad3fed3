/*
 * Checks how two input sources of one frame merge: publish replaces the whole state and add folds
 * another into it.
 */
#include <gtest/gtest.h>

#include "engine/input/PlayerInput.h"

namespace {

TEST(PlayerInputTest, ASecondSourceOfTheFrameIsFoldedIn)
{
    engine::PlayerInput input;
    engine::InputState keyboard;
    keyboard.joystick = {0.0f, 1.0f};
    keyboard.look = {2.0f, 0.0f};
    keyboard.taps = {"interact"};
    keyboard.keysPressed = {"interact"};
    keyboard.keysHeld = {"interact", "crouch"};
    input.publish(keyboard);

    engine::InputState script;
    script.joystick = {0.3f, 0.0f};
    script.look = {1.0f, -1.0f};
    script.taps = {"interact", "pause"};
    script.keysHeld = {"crouch", "jump"};
    input.add(script);

    const engine::InputState& frame = input.state();
    // The sticks are not summed: the published (0, 1) stands whole against the added (0.3, 0).
    EXPECT_EQ(frame.joystick, (glm::vec2{0.0f, 1.0f}));
    // Look movements add up: (2, 0) + (1, -1) = (3, -1).
    EXPECT_EQ(frame.look, (glm::vec2{3.0f, -1.0f}));
    // Taps are appended with repeats, while held keys are merged, so crouch appears once.
    EXPECT_EQ(frame.taps, (std::vector<std::string>{"interact", "interact", "pause"}));
    EXPECT_EQ(frame.keysHeld, (std::vector<std::string>{"interact", "crouch", "jump"}));

    input.publish({});
    EXPECT_TRUE(input.state().taps.empty());
    EXPECT_EQ(input.state().look, (glm::vec2{0.0f, 0.0f}));
}

} // namespace
