// The shipped content in the desktop window, played by the mouse and the
// keys of content/input.json as SDL delivers them: the HUD's pause button
// and its key, the first menu's age popup, and the van's road map, whose
// pick names the level the journey heads to. Where the machine has
// xvfb-run, ctest runs them only under a virtual X display; elsewhere they
// skip when there is no display.

#ifdef GAME_HAS_WINDOW

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/input/InputPlayback.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/Picture.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/window/DesktopWindow.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GameplayControllerNeighborhood.h"
#include "game/flow/GameplayPauseController.h"
#include "game/flow/TransitionManager.h"
#include "game/interface/AgePopup.h"
#include "game/interface/GameUIManager.h"
#include "game/purchases/RemoveAdsPopup.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/support/RuntimeTest.h"

namespace {

constexpr int kHeight = 720;

class ShippedWindowTest : public enginetest::RuntimeTest {
protected:
    ShippedWindowTest() : RuntimeTest("shipped-window", GAME_CONTENT_DIR)
    {
        useSeed(1);
        useFrame(1.0 / 60.0);
    }

    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            GTEST_SKIP() << "no display";
        }
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // As the game does: each frame's input starts empty, then the
        // window and the script add theirs.
        inputReset_ = runtime().addPhaseHook(
            engine::FramePhase::Platform, [this] { runtime().service<engine::PlayerInput>().publish({}); });
        engine::WindowOptions windowOptions;
        windowOptions.keyBindings = contentFolder() / "input.json";
        std::string reason;
        window_ = engine::DesktopWindow::open(runtime(), windowOptions, reason);
        ASSERT_TRUE(window_) << reason;
    }

    void TearDown() override
    {
        script_ = {};
        window_.reset();
        inputReset_ = {};
        endRun();
    }

    // Plays the events of a script of content/input due before `until`, as
    // the game's --input does (the pointer's events are left out).
    void play(const std::string& script, double until)
    {
        std::vector<engine::InputEvent> events;
        for (engine::InputEvent& event : engine::InputScript::load(contentFolder() / "input" / script)) {
            if (event.time < until) {
                events.push_back(std::move(event));
            }
        }
        playback_ = engine::InputPlayback(std::move(events));
        script_ = runtime().addPhaseHook(engine::FramePhase::Platform, [this] {
            runtime().service<engine::PlayerInput>().add(playback_.advance(runtime().time().unscaledTime()));
        });
    }

    // Steps frames (of `delta`, the fixture's unless given) until `done`
    // holds, for at most `limit` seconds; whether it came to hold.
    bool stepUntil(const std::function<bool()>& done, double limit, double delta = 0.0)
    {
        const double step = delta > 0.0 ? delta : frame();
        const int frames = static_cast<int>(limit / step);
        return framesUntil(done, frames, step) < frames || done();
    }

    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Window points count from the top; the interface's pixels from the bottom.
    static int windowY(float interfaceY) { return kHeight - static_cast<int>(interfaceY); }
    void mouseButton(Uint32 type, engine::Vector2 at)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(at.x);
        event.button.y = windowY(at.y);
        push(event);
    }
    void mouseMove(engine::Vector2 at)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = static_cast<int>(at.x);
        event.motion.y = windowY(at.y);
        push(event);
    }
    // A click in the middle of the named object of the interface, one frame down.
    void click(engine::Object& target)
    {
        const engine::Vector2 centre = engine::RectTransform::screenRectOf(target).center();
        mouseButton(SDL_MOUSEBUTTONDOWN, centre);
        runtime().step(frame());
        mouseButton(SDL_MOUSEBUTTONUP, centre);
        runtime().step(frame());
    }
    void pressKey(SDL_Keycode key, SDL_Scancode scancode)
    {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            event.key.keysym.scancode = scancode;
            push(event);
            runtime().step(frame());
        }
    }

    // How many pixels of the window inside `area` (interface pixels) are
    // at least `floor` bright in every channel.
    int brightPixels(const engine::Rect& area, int floor)
    {
        const engine::Picture picture = window_->capture();
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const std::uint8_t* pixel = picture.at(x, kHeight - 1 - y);
                count += std::min({pixel[0], pixel[1], pixel[2]}) >= floor ? 1 : 0;
            }
        }
        return count;
    }

    bool paused() { return GameplayPauseController::instance && GameplayPauseController::instance->paused; }
    bool pauseWindowOpen()
    {
        return paused() && GameplayPauseController::instance->window->activeInHierarchy();
    }

    engine::Log::Registration inputReset_;
    engine::Log::Registration script_;
    engine::InputPlayback playback_;
    std::unique_ptr<engine::DesktopWindow> window_;
};

TEST_F(ShippedWindowTest, TheHudsPauseButtonOpensThePauseWindowByTheMouseAndByTheEscapeKey)
{
    // The first level reached from the menu's Play, as a run reaches it;
    // its HUD comes up once the intro has ended.
    std::ofstream(dataFolder() / "adverts.json")
        << R"({"interstitial": {"fills": false}, "appOpen": {"fills": false}, "rewarded": {"fills": false}})";
    runtime().preferences().setInt("Age", 18);
    // A first run's tutorial would keep the HUD's pause button hidden.
    runtime().preferences().setInt("tutorial_enabled", 0);
    start(0);
    ASSERT_TRUE(stepUntil([] { return static_cast<bool>(FirstMenuController::instance); }, 40.0, 0.1));
    ASSERT_TRUE(stepUntil(
        [this] {
            return world().activeScene().index == 2 && !world().sceneLoadPending() &&
                   !TransitionManager::instance->loading;
        },
        40.0, 0.1));
    // The player closes the remove-ads offer of the first arrival.
    if (RemoveAdsPopup::instance && RemoveAdsPopup::instance->PopUp()->activeSelf()) {
        click(object("removeads_close"));
    }
    FirstMenuController::instance->OnLoadGame();
    ASSERT_TRUE(stepUntil([this] { return world().activeScene().index == 3 && GamePlayController::instance; },
                          20.0, 0.1));
    ASSERT_TRUE(stepUntil(
        [] {
            auto* level = dynamic_cast<GameplayControllerNeighborhood*>(GamePlayController::instance.get());
            return level && !level->playerStartAnimation->object().activeSelf() &&
                   SimpleSmoothMouseLook::instance->canLook;
        },
        90.0, 0.1));
    seconds(1.0);
    ASSERT_TRUE(GameUIManager::isShown(GameUIManager::instance->pauseButton));
    ASSERT_FALSE(paused());

    click(*GameUIManager::instance->pauseButton);
    EXPECT_TRUE(pauseWindowOpen()) << "the pause button under the mouse";
    click(object("pause_continue"));
    EXPECT_FALSE(paused()) << "the pause window's continue button under the mouse";

    pressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(pauseWindowOpen()) << "Escape, the pause button's key";
}

TEST_F(ShippedWindowTest, TheMouseDragsTheAgeSliderAndAgrees)
{
    start(2);
    ASSERT_TRUE(stepUntil([] { return AgePopup::instance && AgePopup::instance->isShown(); }, 40.0));
    const engine::Slider& slider = component<engine::Slider>("AgeSlider");
    const engine::Rect track = engine::RectTransform::screenRectOf(slider.object());

    // Down near the track's left end, dragged to 40% of it, released.
    const float y = track.center().y;
    mouseButton(SDL_MOUSEBUTTONDOWN, {track.x + 0.05f * track.width, y});
    runtime().step(frame());
    mouseMove({track.x + 0.4f * track.width, y});
    runtime().step(frame());
    mouseButton(SDL_MOUSEBUTTONUP, {track.x + 0.4f * track.width, y});
    runtime().step(frame());
    const int dragged = static_cast<int>(std::lround(slider.value()));
    EXPECT_GT(dragged, 18) << "the slider followed the mouse";

    click(object("Agree"));
    EXPECT_FALSE(AgePopup::instance->isShown());
    EXPECT_EQ(runtime().preferences().getInt("Age"), dragged);
}

TEST_F(ShippedWindowTest, TheMouseOnTheVansRoadMapPicksTheLevelTheTransitionNames)
{
    // The van road walked as its script walks it, up to the van's road map
    // opened on the wall; the pick is the mouse's.
    play("van-road.txt", 14.0);
    start(16);
    engine::Object* entry = nullptr;
    ASSERT_TRUE(stepUntil(
        [&] {
            entry = world().findObject("mapselection_cementerio").get();
            return entry && entry->activeInHierarchy() && runtime().time().unscaledTime() > 13.5;
        },
        20.0));
    click(*entry);

    engine::Text* message = nullptr;
    ASSERT_TRUE(stepUntil(
        [&] {
            message =
                TransitionManager::instance ? TransitionManager::instance->gameplayMessage.get() : nullptr;
            return message && message->object().activeInHierarchy() && message->alpha() > 0.95f;
        },
        10.0));
    EXPECT_EQ(message->text(), "Heading to Cemetery");
    // The message's letters, lighter than anything of the scene behind them.
    const engine::Rect panel = engine::RectTransform::screenRectOf(message->object());
    EXPECT_GT(brightPixels(panel, 140), 50);
}

} // namespace

#endif
