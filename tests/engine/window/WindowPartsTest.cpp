// The parts of the window that need no display: the key map, keyboard and
// mouse as touch input, image fills and proportions, rich text, the font
// search, PNGs and sound files on the mixer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <cstdlib>

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/window/DesktopInput.h"
#include "engine/window/KeyBindings.h"
#include "engine/window/MixerAudioOutput.h"
#include "engine/window/PngFile.h"
#include "engine/window/UiRenderer.h"

namespace {

class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("window-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

TEST(KeyBindingsTest, TheShippedKeyMapLoads)
{
    const engine::KeyBindings bindings =
        engine::KeyBindings::load(std::filesystem::path(GAME_CONTENT_DIR) / "input.json");
    EXPECT_EQ(bindings.buttons.at("E"), "interact_clickbutton");
    EXPECT_EQ(bindings.buttons.at("Escape"), "pause_clickbutton");
    EXPECT_EQ(bindings.up, (std::vector<std::string>{"W", "Up"}));
}

TEST(KeyBindingsTest, AMissingFileGivesTheDefaultsAndAFaultyOneNamesTheKey)
{
    TempFolder folder;
    const engine::KeyBindings defaults = engine::KeyBindings::load(folder.path() / "none.json");
    EXPECT_EQ(defaults.left, (std::vector<std::string>{"A", "Left"}));
    EXPECT_TRUE(defaults.buttons.empty());

    const struct {
        const char* text;
        const char* named;
    } faults[] = {
        {"{\"joystick\": {\"up\": \"W\"}}", "\"joystick.up\""},
        {"{\"joystick\": {\"forward\": [\"W\"]}}", "\"joystick.forward\""},
        {"{\"buttons\": {\"E\": 3}}", "\"buttons.E\""},
        {"{\"lookPerPixel\": \"fast\"}", "\"lookPerPixel\""},
        {"{\"buttons\": {\"E\\u001b[2J\": 3}}", "\"buttons.E\\x1b[2J\""},
        {"{\"mouse\": {}}", "\"mouse\""},
        {"{\"buttons\": ", "not valid JSON"},
    };
    for (const auto& fault : faults) {
        const std::filesystem::path file = folder.write("input.json", fault.text);
        try {
            engine::KeyBindings::load(file);
            ADD_FAILURE() << fault.text << " loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(fault.named), std::string::npos) << error.what();
        }
    }
}

TEST(KeyBindingsTest, APipeNamedLikeTheKeyMapIsAnErrorNamingItNotAWait)
{
    TempFolder folder;
    const std::filesystem::path pipe = folder.path() / "input.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    try {
        engine::KeyBindings::load(pipe);
        ADD_FAILURE() << "read a pipe";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(pipe.string()), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos) << error.what();
    }
}

TEST(KeyBindingsTest, ALookSpeedOutOfRangeIsAWarningAndTheDefaultIsUsed)
{
    TempFolder folder;
    for (const char* speed : {"-1", "1e39", "1000"}) {
        engine::LogCapture log;
        const std::filesystem::path file =
            folder.write("input.json", std::string("{\"lookPerPixel\": ") + speed + "}");
        const engine::KeyBindings bindings = engine::KeyBindings::load(file);
        EXPECT_FLOAT_EQ(bindings.lookPerPixel, 0.1f) << speed;
        ASSERT_EQ(log.count(engine::LogLevel::Warning), 1) << speed;
        const std::string warning = log.messages(engine::LogLevel::Warning)[0];
        EXPECT_NE(warning.find("\"lookPerPixel\""), std::string::npos) << warning;
        EXPECT_NE(warning.find("0 to 100"), std::string::npos) << warning;
        EXPECT_EQ(log.entries().back().context, file.string()) << "the warning names the file";
    }
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event mouseMotion(int dx, int dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    return event;
}

TEST(DesktopInputTest, KeysHoldTheJoystickAndTapTheirButtons)
{
    engine::KeyBindings bindings;
    bindings.buttons = {{"E", "interact_clickbutton"}, {"Escape", "pause_clickbutton"}, {"Nonsense", "x"}};
    engine::LogCapture log;
    engine::DesktopInput input(bindings, "input.json");
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, "unknown key name \"Nonsense\""));

    input.handle(keyEvent(SDL_KEYDOWN, SDLK_w));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_d));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_e));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_e, true)); // auto-repeat: no second tap
    input.handle(mouseMotion(10, 20));
    engine::InputState frame = input.takeFrame();
    EXPECT_NEAR(frame.joystick.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(frame.joystick.y, 0.7071f, 1e-3f);
    EXPECT_EQ(frame.taps, (std::vector<std::string>{"interact_clickbutton"}));
    EXPECT_TRUE(frame.keyPressed("interact_clickbutton"));
    EXPECT_TRUE(frame.keyHeld("interact_clickbutton"));
    EXPECT_FLOAT_EQ(frame.look.x, 1.0f);
    EXPECT_FLOAT_EQ(frame.look.y, -2.0f);

    // The next frame keeps what is held and nothing else.
    input.handle(keyEvent(SDL_KEYUP, SDLK_d));
    input.handle(keyEvent(SDL_KEYUP, SDLK_e));
    frame = input.takeFrame();
    EXPECT_EQ(frame.joystick, (glm::vec2{0.0f, 1.0f}));
    EXPECT_TRUE(frame.taps.empty());
    EXPECT_TRUE(frame.keyReleased("interact_clickbutton"));
    EXPECT_FALSE(frame.keyHeld("interact_clickbutton"));
    EXPECT_EQ(frame.look, (glm::vec2{0.0f, 0.0f}));

    input.handle(keyEvent(SDL_KEYDOWN, SDLK_s)); // up and down cancel out
    EXPECT_EQ(input.takeFrame().joystick, (glm::vec2{0.0f, 0.0f}));
    input.releaseAll();
    EXPECT_EQ(input.takeFrame().joystick, (glm::vec2{0.0f, 0.0f}));
}

SDL_Event mouseButton(Uint32 type, Uint8 button)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

TEST(DesktopInputTest, KeysAndMouseButtonsArePressedHeldAndReleasedByTheirOwnNames)
{
    engine::KeyBindings bindings;
    bindings.buttons = {{"E", "interact_clickbutton"}};
    engine::DesktopInput input(bindings, "input.json");

    input.handle(keyEvent(SDL_KEYDOWN, SDLK_F1));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_e));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_e, true));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1)); // no name: left out
    engine::InputState frame = input.takeFrame();
    EXPECT_EQ(frame.keysPressed, (std::vector<std::string>{"F1", "E", "interact_clickbutton", "MouseRight"}));
    EXPECT_EQ(frame.keysHeld, frame.keysPressed);
    EXPECT_EQ(frame.taps, (std::vector<std::string>{"interact_clickbutton"}));

    input.handle(keyEvent(SDL_KEYUP, SDLK_F1));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    input.handle(keyEvent(SDL_KEYDOWN, SDLK_p));
    input.handle(keyEvent(SDL_KEYUP, SDLK_p));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    frame = input.takeFrame();
    EXPECT_EQ(frame.keysPressed, (std::vector<std::string>{"P", "MouseLeft"}));
    EXPECT_EQ(frame.keysReleased, (std::vector<std::string>{"F1", "MouseRight", "P"}));
    EXPECT_EQ(frame.keysHeld, (std::vector<std::string>{"E", "interact_clickbutton", "MouseLeft"}));

    // Losing the keyboard lets go of everything, the mouse buttons too.
    input.releaseAll();
    frame = input.takeFrame();
    EXPECT_TRUE(frame.keysHeld.empty());
    EXPECT_EQ(frame.keysReleased, (std::vector<std::string>{"E", "interact_clickbutton", "MouseLeft"}));
}

float area(const std::vector<engine::Vector2>& triangles)
{
    float total = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const engine::Vector2 a = triangles[i + 1] - triangles[i];
        const engine::Vector2 b = triangles[i + 2] - triangles[i];
        total += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return total;
}

TEST(UiRendererTest, FilledImagesCoverTheirShareOfTheRectangle)
{
    // Radial fills go by angle: on this 2 : 1 rectangle the first eighth of
    // the turn reaches only a quarter of the way along the top edge.
    const engine::Rect rect{10, 20, 100, 50};
    const struct {
        engine::FillMethod method;
        float amount;
        float share;
    } cases[] = {
        {engine::FillMethod::None, 0.3f, 1.0f},        {engine::FillMethod::Horizontal, 0.25f, 0.25f},
        {engine::FillMethod::Vertical, 0.5f, 0.5f},    {engine::FillMethod::Radial, 0.5f, 0.5f},
        {engine::FillMethod::Radial, 0.125f, 0.0625f}, {engine::FillMethod::Radial, 0.75f, 0.75f},
        {engine::FillMethod::Horizontal, 0.0f, 0.0f},  {engine::FillMethod::Radial, 1.5f, 1.0f},
    };
    for (const auto& test : cases) {
        const auto shape = engine::UiRenderer::fillShape(rect, static_cast<int>(test.method), test.amount);
        EXPECT_NEAR(area(shape), test.share * 5000.0f, 5.0f)
            << static_cast<int>(test.method) << " at " << test.amount;
    }
    // A horizontal fill grows from the left edge; a radial one sweeps
    // clockwise from the top, so a quarter lies in the top-right corner.
    for (const engine::Vector2& p : engine::UiRenderer::fillShape(rect, 1, 0.25f)) {
        EXPECT_LE(p.x, 35.0f);
    }
    for (const engine::Vector2& p : engine::UiRenderer::fillShape(rect, 3, 0.25f)) {
        EXPECT_GE(p.x, 60.0f - 1e-3f);
        EXPECT_GE(p.y, 45.0f - 1e-3f);
    }
}

TEST(UiRendererTest, APictureKeptInProportionIsTheLargestOfItsShapeCentredInTheRectangle)
{
    const struct {
        engine::Rect rect;
        int width;
        int height;
        engine::Rect expected;
    } cases[] = {
        {{10, 20, 200, 200}, 32, 16, {10, 70, 200, 100}}, // wide picture, square rectangle
        {{10, 20, 200, 100}, 16, 32, {85, 20, 50, 100}},  // tall picture, wide rectangle
        {{0, 0, 90, 60}, 3, 2, {0, 0, 90, 60}},           // the same proportions
        {{5, 5, 40, 40}, 0, 0, {5, 5, 40, 40}},           // no pixels: the rectangle as it is
    };
    for (const auto& shape : cases) {
        EXPECT_EQ(engine::UiRenderer::preservedAspect(shape.rect, shape.width, shape.height), shape.expected)
            << shape.width << " x " << shape.height;
    }
}

TEST(UiRendererTest, RichTextTagsAreTakenOutOnlyWhenRichTextIsOn)
{
    const std::string text = "<b>Hola</b> <color=#ff0000>mundo</color> <size=20>x</size> a<b";
    EXPECT_EQ(engine::UiRenderer::shownText(text, true), "Hola mundo x a<b");
    EXPECT_EQ(engine::UiRenderer::shownText(text, false), text);
    EXPECT_EQ(engine::UiRenderer::shownText("<sprite=1> 2 < 3 > 1", true), "<sprite=1> 2 < 3 > 1");
}

TEST(UiRendererTest, TheFontSearchPrefersTheChineseCoveringFont)
{
    TempFolder folder;
    EXPECT_THROW(engine::UiRenderer::findInterfaceFont(folder.path()), std::runtime_error);
    try {
        engine::UiRenderer::findInterfaceFont(folder.path());
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("fonts-noto-cjk"), std::string::npos);
    }

    engine::LogCapture log;
    folder.write("truetype/noto/NotoSans-Regular.ttf", "");
    EXPECT_EQ(engine::UiRenderer::findInterfaceFont(folder.path()).filename(), "NotoSans-Regular.ttf");
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, "Chinese texts will not show"));

    folder.write("opentype/noto/NotoSansCJK-Regular.ttc", "");
    EXPECT_EQ(engine::UiRenderer::findInterfaceFont(folder.path()).filename(), "NotoSansCJK-Regular.ttc");
}

TEST(PngFileTest, APictureSurvivesTheRoundTripAndFaultsNameTheFile)
{
    TempFolder folder;
    engine::Picture picture;
    picture.width = 3;
    picture.height = 2;
    for (int i = 0; i < 6; ++i) {
        picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(i * 40), 7, 200, 255});
    }
    const std::filesystem::path file = folder.path() / "shots" / "a.png";
    engine::PngFile::write(file, picture);
    const engine::Picture back = engine::PngFile::read(file);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, picture.rgba);
    EXPECT_EQ(back.at(2, 1)[0], 200);

    try {
        engine::PngFile::read(folder.path() / "missing.png");
        ADD_FAILURE() << "a missing file was read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing.png"), std::string::npos);
    }
    picture.rgba.pop_back();
    EXPECT_THROW(engine::PngFile::write(file, picture), std::invalid_argument);
}

TEST(MixerAudioOutputTest, WaveAndVorbisFilesPlayAndABrokenOneIsSilentWithAWarningNamingIt)
{
    // No sound card is needed: SDL's dummy device plays into nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::LogCapture log;
    engine::MixerAudioOutput mixer(std::filesystem::path(GAME_TEST_FIXTURES) / "media");
    ASSERT_TRUE(mixer.open()) << "no dummy audio device";
    mixer.voiceStarted(1, "tone.wav", 1.0f, false);
    mixer.voiceStarted(2, "tone.ogg", 0.5f, true);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    mixer.voiceStarted(3, "broken.ogg", 1.0f, false);
    mixer.voiceStarted(4, "broken.ogg", 1.0f, false);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << "one warning per file";
    const std::vector<engine::LogEntry> entries = log.entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_TRUE(entries.back().context.ends_with("broken.ogg")) << entries.back().context;
    EXPECT_NE(entries.back().message.find("cannot be read"), std::string::npos) << entries.back().message;
    mixer.voiceStopped(2);
    mixer.close();
}

} // namespace
