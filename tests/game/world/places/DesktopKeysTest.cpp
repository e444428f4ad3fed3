/*
 * Feeds key and look states into the input service and watches what the player makes of them. Each
 * state goes through send, which lets a single frame see it. The tests start with touch input,
 * where the keys do nothing but F1's switch; after it the same keys and look values act as a
 * desktop's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/PlayerInput.h"
#include "engine/input/ScreenControls.h"
#include "game/interface/GameUIManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/places/PlacesFixture.h"

namespace placestest {
namespace {

// The desktop's keys and mouse buttons as the player interaction reads them.
class DesktopKeysTest : public PlacesTest {
protected:
    // Key-down only; release below sends key-up, which is what the screenshot key answers to.
    void press(const std::string& key)
    {
        engine::InputState state;
        state.keysPressed = {key};
        send(state);
    }
    void release(const std::string& key)
    {
        engine::InputState state;
        state.keysReleased = {key};
        send(state);
    }
    void send(const engine::InputState& state)
    {
        runtime().service<engine::PlayerInput>().publish(state);
        frames(1, kFrame);
        // The empty state ends the input after its one frame. Left published, a pressed F1 could
        // switch again in the next frame and undo itself.
        runtime().service<engine::PlayerInput>().publish({});
    }
    engine::ScreenControls& screen() { return runtime().service<engine::ScreenControls>(); }
};

TEST_F(DesktopKeysTest, F1SwitchesToTheDesktopAxesAndLocksTheCursor)
{
    EXPECT_TRUE(player().mobileInput);
    EXPECT_FALSE(screen().cursorLocked());
    press("F1");
    EXPECT_FALSE(player().mobileInput);
    EXPECT_TRUE(screen().cursorLocked());
    press("F1");
    EXPECT_TRUE(player().mobileInput);
    EXPECT_FALSE(screen().cursorLocked());
}

TEST_F(DesktopKeysTest, TheKeysActOnlyWithTheDesktopAxesAndOnlyForButtonsShown)
{
    // Puts the player into the hiding place, so that the hide button is shown and E has something
    // to act on.
    placePlayer({5.0f, 0.62f, 0.0f});
    ASSERT_TRUE(GameUIManager::isShown(ui().hideButton));
    press("E");
    EXPECT_FALSE(player().isHidden) << "touch input: the keys are the HUD's";
    press("F1");
    press("Space");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Info, "click space"));
    press("E");
    EXPECT_TRUE(player().isHidden);
    press("E");
    EXPECT_FALSE(player().isHidden);
    // Away from the place the hide button is gone, and E with it.
    placePlayer({0.0f, 0.62f, 0.0f});
    ASSERT_FALSE(GameUIManager::isShown(ui().hideButton));
    press("E");
    EXPECT_FALSE(player().isHidden);
}

// With a sensitivity of 0.6, a look of (4, -2) turns a drag by 2.4 in yaw and 1.2 in pitch, and
// the desktop by 60 and 30. The vertical input is subtracted, so -2 raises the pitch value, and
// the pitch is held within -88 and 88.
TEST_F(DesktopKeysTest, TheDesktopAxesTurnTheLook25TimesAsFarAsADrag)
{
    // The same look input, as a drag (touch) and as the mouse axes (desktop).
    engine::InputState state;
    state.look = {4.0f, -2.0f};
    const float sensitivity = look().sensivityValue;
    const float yaw = look().desiredX;
    const float pitch = look().desiredY;
    send(state);
    EXPECT_NEAR(look().desiredX, yaw + 4.0f * sensitivity, 1e-4f);
    EXPECT_NEAR(look().desiredY, pitch + 2.0f * sensitivity, 1e-4f);

    press("F1");
    ASSERT_FALSE(player().mobileInput);
    // Read again, because the drag above has already turned the look.
    const float desktopYaw = look().desiredX;
    const float desktopPitch = look().desiredY;
    send(state);
    EXPECT_NEAR(look().desiredX, desktopYaw + 4.0f * 25.0f * sensitivity, 1e-3f);
    EXPECT_NEAR(look().desiredY, std::clamp(desktopPitch + 2.0f * 25.0f * sensitivity, -88.0f, 88.0f), 1e-3f);
}

TEST_F(DesktopKeysTest, PTakesAScreenshotIntoTheDataFolderWhenThereIsAScreen)
{
    release("P");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no screen to capture"));
    std::vector<std::filesystem::path> taken;
    // Stands in for the screen: it keeps the requested path and reports success without writing a
    // file.
    screen().setCapturer([&taken](const std::filesystem::path& file) {
        taken.push_back(file);
        return true;
    });
    release("P");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].parent_path(), dataFolder());
    const std::string name = taken[0].filename().string();
    // A result of 0 means the name begins with this prefix.
    EXPECT_EQ(name.rfind("morrowick_", 0), 0u) << name;
    // Only the length of the sample counts, 33 characters; a month or hour written without its
    // leading zero would come out shorter.
    EXPECT_EQ(name.size(), std::string("morrowick_12-30-2026_10-45-00.png").size()) << name;
    EXPECT_EQ(name.find_first_of("/: "), std::string::npos) << name;
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Info, "Foto guardada en " + taken[0].string()));
}

} // namespace
} // namespace placestest
