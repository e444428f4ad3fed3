// The window itself, on a real display. Where the machine has xvfb-run,
// ctest runs them only under a virtual X display; elsewhere they skip when
// there is no display.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/ScreenControls.h"
#include "engine/input/ScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/PngFile.h"
#include "tests/support/RuntimeTest.h"

namespace {

class DesktopWindowTest : public enginetest::RuntimeTest {
protected:
    DesktopWindowTest() : RuntimeTest("window") {}

    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            GTEST_SKIP() << "no display";
        }
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // As the game does: each frame's input starts empty.
        inputReset_ = runtime().addPhaseHook(
            engine::FramePhase::Platform, [this] { runtime().service<engine::PlayerInput>().publish({}); });
        engine::WindowOptions windowOptions;
        windowOptions.keyBindings = contentFolder() / "input.json";
        std::string reason;
        window_ = engine::DesktopWindow::open(runtime(), windowOptions, reason);
        ASSERT_TRUE(window_) << reason;
        start(2);
        if (HasFatalFailure()) {
            return;
        }
        runtime().step(1.0 / 60.0);
    }

    void TearDown() override
    {
        window_.reset();
        inputReset_ = {};
        endRun();
    }

    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void click(int x, int y)
    {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
            push(event);
        }
    }

    engine::Log::Registration inputReset_;
    std::unique_ptr<engine::DesktopWindow> window_;
};

TEST_F(DesktopWindowTest, AClickOnTheWindowClicksTheButtonUnderIt)
{
    engine::Ref<engine::Object> play = runtime().world().findObject("Play button");
    ASSERT_TRUE(play);
    int clicks = 0;
    play->getComponent<engine::Button>()->onClick.addListener([&clicks] { ++clicks; });

    // Window points count from the top; the button's centre is 20% up from
    // the bottom of the 720-point window.
    click(640, 720 - 144);
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);

    click(40, 40); // the sky: no button there
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runtime().service<engine::UiSystem>().screen().width(), 1280);
}

TEST_F(DesktopWindowTest, KeysReachThePlayerInputOfTheFrame)
{
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_e;
    key.key.keysym.scancode = SDL_SCANCODE_E;
    push(key);
    key.key.keysym.sym = SDLK_w;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    push(key);
    runtime().step(1.0 / 60.0);
    const engine::InputState& frame = runtime().service<engine::PlayerInput>().state();
    EXPECT_EQ(frame.taps, (std::vector<std::string>{"interact_clickbutton"}));
    EXPECT_EQ(frame.joystick, (glm::vec2{0.0f, 1.0f}));

    runtime().step(1.0 / 60.0);
    EXPECT_TRUE(runtime().service<engine::PlayerInput>().state().taps.empty());
    EXPECT_EQ(runtime().service<engine::PlayerInput>().state().joystick, (glm::vec2{0.0f, 1.0f}));
}

TEST_F(DesktopWindowTest, TheOnScreenKeyboardTakesTheTextAndItsKeysWhileItIsUp)
{
    auto pushKey = [this](SDL_Keycode sym) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        key.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        push(key);
    };
    auto pushText = [this](const char* text) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        SDL_strlcpy(typed.text.text, text, sizeof(typed.text.text));
        push(typed);
    };
    engine::ScreenKeyboard& keyboard = runtime().service<engine::ScreenKeyboard>();
    keyboard.open("");
    pushText("Gh");
    pushKey(SDLK_e); // the keyboard's key while it is up, not the interact key
    pushText("ost!");
    pushKey(SDLK_BACKSPACE);
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(keyboard.text(), "Ghost");
    EXPECT_TRUE(keyboard.visible());
    EXPECT_TRUE(runtime().service<engine::PlayerInput>().state().taps.empty()) << "no key reaches the game";

    pushKey(SDLK_RETURN);
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(keyboard.status(), engine::ScreenKeyboardStatus::Done);

    keyboard.open("x");
    pushKey(SDLK_ESCAPE);
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(keyboard.status(), engine::ScreenKeyboardStatus::Canceled);
    EXPECT_EQ(keyboard.text(), "x");

    // Closed, text goes nowhere and keys reach the game again.
    pushText("y");
    pushKey(SDLK_e);
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(keyboard.text(), "x");
    EXPECT_EQ(runtime().service<engine::PlayerInput>().state().taps,
              (std::vector<std::string>{"interact_clickbutton"}));
}

TEST_F(DesktopWindowTest, TheWindowLocksTheCursorAndTakesTheScreenshotsTheGameAsksFor)
{
    engine::ScreenControls& screen = runtime().service<engine::ScreenControls>();
    screen.setCursorLocked(true);
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE);
    // A locked cursor is no finger on the interface: the click is the
    // game's mouse button, not the play button's.
    engine::Ref<engine::Object> play = runtime().world().findObject("Play button");
    ASSERT_TRUE(play);
    int clicks = 0;
    play->getComponent<engine::Button>()->onClick.addListener([&clicks] { ++clicks; });
    click(640, 720 - 144);
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(runtime().service<engine::PlayerInput>().state().keyReleased("MouseLeft"));
    screen.setCursorLocked(false);
    runtime().step(1.0 / 60.0);
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);

    const std::filesystem::path shot = dataFolder() / "shot.png";
    ASSERT_TRUE(screen.captureScreenshot(shot));
    EXPECT_EQ(engine::PngFile::read(shot).width, 1280);
    // A file where the folder should be: nothing can be written there.
    std::ofstream(dataFolder() / "taken") << "x";
    EXPECT_FALSE(screen.captureScreenshot(dataFolder() / "taken" / "shot.png"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "the screenshot was not saved"));

    // Without the window there is nothing to take pictures from.
    window_.reset();
    EXPECT_FALSE(screen.captureScreenshot(shot));
}

TEST_F(DesktopWindowTest, ClosingTheWindowQuitsAndTheCaptureIsTheWholeFrame)
{
    const engine::Picture picture = window_->capture();
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    // The top-left corner shows the camera's clear colour (0.05, 0.05, 0.08).
    EXPECT_NEAR(picture.at(5, 5)[0], 13, 2);
    EXPECT_NEAR(picture.at(5, 5)[2], 20, 2);

    SDL_Event close{};
    close.type = SDL_QUIT;
    push(close);
    runtime().step(1.0 / 60.0);
    EXPECT_TRUE(runtime().hasQuit());
}

TEST_F(DesktopWindowTest, AVideoShowsTheFrameOfItsTimeASpriteSwapShowsAtOnceAndABrokenPictureItsFlatColour)
{
    // The media scene: the video screen's middle, and the broken sprite.
    runtime().world().loadScene(3);
    runtime().step(1.0 / 60.0);
    // Within a few steps of each channel: video pictures pass through YUV.
    const auto shows = [this](float x, float y, std::array<int, 3> expected) {
        const engine::Picture picture = window_->capture();
        const std::uint8_t* pixel = picture.at(static_cast<int>(x * 1280), static_cast<int>(y * 720));
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(pixel[c] - expected[c]) > 4) {
                return testing::AssertionFailure()
                       << "(" << int{pixel[0]} << ", " << int{pixel[1]} << ", " << int{pixel[2]} << ")";
            }
        }
        return testing::AssertionSuccess();
    };
    runtime().step(0.25); // the video's first frame came with the load; now at 0.25 s: red
    EXPECT_TRUE(shows(0.12f, 0.75f, {255, 0, 0}));
    runtime().step(0.25);
    runtime().step(0.25); // 0.75 s: blue
    EXPECT_TRUE(shows(0.12f, 0.75f, {0, 0, 255}));
    EXPECT_TRUE(shows(0.37f, 0.25f, {230, 153, 26}));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "broken.png cannot be read"));

    // The quadrants' red corner, then the wide picture's yellow half.
    EXPECT_TRUE(shows(0.1f, 0.2f, {255, 0, 0}));
    runtime().world().findObject("Quadrants")->getComponent<engine::Image>()->setSprite("../media/wide.jpg");
    runtime().step(1.0 / 60.0);
    EXPECT_TRUE(shows(0.1f, 0.2f, {255, 255, 0}));
}

} // namespace
