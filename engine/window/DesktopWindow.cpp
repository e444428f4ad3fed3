#include "engine/window/DesktopWindow.h"

#include <optional>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/ScreenControls.h"
#include "engine/input/ScreenKeyboard.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoDecoding.h"
#include "engine/window/DebugOverlayRenderer.h"
#include "engine/window/DesktopInput.h"
#include "engine/window/GlTextures.h"
#include "engine/window/MixerAudioOutput.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/UiRenderer.h"

namespace engine {

struct DesktopWindow::Impl {
    explicit Impl(Runtime& owner) : runtime(owner) {}
    ~Impl();

    void pollEvents();
    void drawFrame();
    Picture capture();
    // The screen controls' picture taker: false (with a warning) when the
    // file cannot be written.
    bool writeScreenshot(const std::filesystem::path& file);
    // Locks (and hides) the cursor to the window as the game asks.
    void applyCursorLock();
    // A mouse button as the game's touch: the interface's pointer, unless
    // the cursor is locked (the game reads the button itself then).
    void pointerButton(const SDL_Event& event);
    Vector2 pixelAt(int x, int y) const;
    bool routeToOverlay(const SDL_Event& event);
    // While the on-screen keyboard is up, text and its keys go to it.
    bool routeToKeyboard(const SDL_Event& event);
    // The keyboard's line of text over the bottom of the screen.
    void drawKeyboard();

    Runtime& runtime;
    bool sdlStarted = false;
    bool ttfStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int width = 0;
    int height = 0;
    // Shared by the scene and the interface; made after them and gone
    // before them, while the context is current.
    std::optional<GlTextures> textures;
    std::optional<SceneRenderer> scene;
    std::optional<UiRenderer> ui;
    std::optional<DebugOverlayRenderer> overlay;
    // A press the debug overlay took, so its drag and release go there too.
    bool overlayPointer = false;
    Vector2 mouseAt{0.0f, 0.0f};
    std::optional<DesktopInput> input;
    std::shared_ptr<MixerAudioOutput> audio;
    bool pointerDown = false;
    // Where the interface's pointer last went down or up, from the bottom.
    Vector2 pointerAt{0.0f, 0.0f};
    bool cursorLocked = false;
    Log::Registration platformHook;
    Log::Registration renderHook;
    Log::Registration keyboardDrawer;
};

DesktopWindow::Impl::~Impl()
{
    platformHook = {};
    renderHook = {};
    keyboardDrawer = {};
    runtime.service<ScreenControls>().setCapturer({});
    runtime.service<VideoDecoding>().setFramesWanted(false);
    if (cursorLocked) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
    }
    if (audio) {
        runtime.service<AudioManager>().setOutput(std::make_shared<NullAudioOutput>());
        audio->close();
    }
    if (context) {
        SDL_GL_MakeCurrent(window, context);
    }
    overlay.reset();
    ui.reset();
    scene.reset();
    textures.reset();
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    if (ttfStarted) {
        TTF_Quit();
    }
    if (sdlStarted) {
        SDL_Quit();
    }
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(Runtime& runtime, const WindowOptions& options,
                                                   std::string& reason)
{
    // A faulty key map is the content's fault, not the display's: it is
    // thrown before anything is opened, never taken for "no display".
    const KeyBindings bindings = KeyBindings::load(options.keyBindings);
    auto impl = std::make_unique<Impl>(runtime);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = std::string("SDL cannot start its video: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    impl->sdlStarted = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    impl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        reason = std::string("the window cannot be made: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        reason = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // The frame loop paces itself; waiting for the display too would halve
    // the rate on a slow renderer.
    SDL_GL_SetSwapInterval(0);
    if (TTF_Init() != 0) {
        reason = std::string("SDL_ttf cannot start: ") + TTF_GetError();
        return nullptr;
    }
    impl->ttfStarted = true;
    try {
        TextureLibrary& pictures = runtime.service<TextureLibrary>();
        impl->textures.emplace();
        impl->scene.emplace(*impl->textures, pictures);
        const std::filesystem::path font = UiRenderer::findInterfaceFont();
        impl->ui.emplace(font, *impl->textures, pictures);
        // Made before the window's render hook, so the overlay's drawers run
        // before the frame that shows them is drawn.
        impl->overlay.emplace(impl->window, impl->context, font, runtime.service<DebugOverlay>());
        std::string source = options.keyBindings.string();
        impl->input.emplace(bindings, source);
    } catch (const std::exception& error) {
        reason = error.what();
        return nullptr;
    }
    SDL_GL_GetDrawableSize(impl->window, &impl->width, &impl->height);
    runtime.service<UiSystem>().screen().setSize(impl->width, impl->height);

    impl->audio = std::make_shared<MixerAudioOutput>(runtime.options().contentFolder);
    // Video players decode their frames only where something shows them.
    runtime.service<VideoDecoding>().setFramesWanted(true);
    runtime.service<AudioManager>().setOutput(impl->audio);

    Impl& self = *impl;
    runtime.service<ScreenControls>().setCapturer(
        [&self](const std::filesystem::path& file) { return self.writeScreenshot(file); });
    impl->keyboardDrawer = runtime.service<DebugOverlay>().addDrawer([&self] { self.drawKeyboard(); });
    impl->platformHook = runtime.addPhaseHook(FramePhase::Platform, [&self] { self.pollEvents(); });
    impl->renderHook = runtime.addPhaseHook(FramePhase::Render, [&self] {
        self.drawFrame();
        SDL_GL_SwapWindow(self.window);
    });
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(impl)));
}

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

DesktopWindow::~DesktopWindow() = default;

Picture DesktopWindow::capture()
{
    return impl_->capture();
}

void DesktopWindow::saveScreenshot(const std::filesystem::path& file)
{
    PngFile::write(file, capture());
}

bool DesktopWindow::Impl::writeScreenshot(const std::filesystem::path& file)
{
    try {
        PngFile::write(file, capture());
        return true;
    } catch (const std::exception& error) {
        Log::warning(std::string("the screenshot was not saved: ") + error.what(), "window");
        return false;
    }
}

Picture DesktopWindow::Impl::capture()
{
    drawFrame();
    Picture picture;
    picture.width = width;
    picture.height = height;
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(picture.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    picture.rgba.resize(bottomUp.size());
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (picture.height - 1 - y)), row,
                    picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    // What is on screen is opaque, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = 255;
    }
    SDL_GL_SwapWindow(window);
    return picture;
}

void DesktopWindow::Impl::applyCursorLock()
{
    const bool wanted = runtime.service<ScreenControls>().cursorLocked();
    if (wanted == cursorLocked) {
        return;
    }
    cursorLocked = wanted;
    if (SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE) != 0) {
        Log::warning(std::string("the cursor cannot be ") + (wanted ? "locked: " : "released: ") +
                         SDL_GetError(),
                     "window");
    }
    if (wanted && pointerDown) {
        pointerDown = false;
        runtime.service<UiSystem>().pointerUp(pointerAt);
    }
}

void DesktopWindow::Impl::pointerButton(const SDL_Event& event)
{
    input->handle(event);
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    UiSystem& interface = runtime.service<UiSystem>();
    pointerAt = pixelAt(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN && !cursorLocked) {
        pointerDown = true;
        interface.pointerDown(pointerAt);
    } else if (event.type == SDL_MOUSEBUTTONUP && pointerDown) {
        pointerDown = false;
        interface.pointerUp(pointerAt);
    }
}

void DesktopWindow::Impl::pollEvents()
{
    UiSystem& interface = runtime.service<UiSystem>();
    applyCursorLock();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        overlay->processEvent(event);
        if (routeToOverlay(event) || routeToKeyboard(event)) {
            continue;
        }
        switch (event.type) {
        case SDL_QUIT:
            runtime.quit(0);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                runtime.setApplicationPaused(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                runtime.setApplicationPaused(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input->releaseAll();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointerButton(event);
            break;
        case SDL_MOUSEMOTION:
            if (pointerDown) {
                interface.pointerMove(pixelAt(event.motion.x, event.motion.y));
            }
            input->handle(event);
            break;
        default:
            input->handle(event);
            break;
        }
    }
    SDL_GL_GetDrawableSize(window, &width, &height);
    interface.screen().setSize(width, height);
    runtime.service<PlayerInput>().add(input->takeFrame());
    // The camera the player looks through is also the ear 3D sounds fade by.
    const Ref<Camera> camera = runtime.service<RenderSystem>().activeCamera();
    runtime.service<AudioManager>().setListener(camera ? Ref<Object>(camera->object()) : Ref<Object>());
}

void DesktopWindow::Impl::drawFrame()
{
    scene->draw(runtime.service<RenderSystem>(), width, height);
    ui->draw(runtime.service<UiSystem>(), width, height);
    overlay->draw(width, height);
    textures->dropUnused();
}

bool DesktopWindow::Impl::routeToOverlay(const SDL_Event& event)
{
    // The debug overlay sees the mouse and keyboard first: what lands on
    // one of its controls, or is typed into its focused field, does not also
    // reach the game's interface or controls.
    DebugOverlay& debug = runtime.service<DebugOverlay>();
    auto topLeft = [this](int x, int y) {
        const Vector2 fromBottom = pixelAt(x, y);
        return Vector2{fromBottom.x, static_cast<float>(height) - fromBottom.y};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT ||
            !debug.pointerDown(topLeft(event.button.x, event.button.y))) {
            return false;
        }
        overlayPointer = true;
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && overlayPointer) {
            overlayPointer = false;
            debug.pointerUp(topLeft(event.button.x, event.button.y));
            return true;
        }
        return false;
    case SDL_MOUSEMOTION:
        mouseAt = topLeft(event.motion.x, event.motion.y);
        if (overlayPointer) {
            debug.pointerMove(mouseAt);
            return true;
        }
        return false;
    case SDL_MOUSEWHEEL:
        return debug.wheel(mouseAt, static_cast<float>(event.wheel.y));
    case SDL_TEXTINPUT:
        if (debug.wantsKeyboard()) {
            debug.typeText(event.text.text);
            return true;
        }
        return false;
    case SDL_KEYDOWN:
        if (!debug.wantsKeyboard()) {
            return false;
        }
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            debug.pressKey(DebugKey::Backspace);
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            debug.pressKey(DebugKey::Enter);
        } else if (event.key.keysym.sym == SDLK_ESCAPE) {
            debug.pressKey(DebugKey::Escape);
        }
        // Keys held for the game when the field took the keyboard are let go.
        input->releaseAll();
        return true;
    default:
        return false;
    }
}

bool DesktopWindow::Impl::routeToKeyboard(const SDL_Event& event)
{
    ScreenKeyboard& keyboard = runtime.service<ScreenKeyboard>();
    if (!keyboard.visible()) {
        return false;
    }
    switch (event.type) {
    case SDL_TEXTINPUT:
        keyboard.type(event.text.text);
        return true;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            keyboard.eraseLast();
        } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
            keyboard.close(ScreenKeyboardStatus::Done);
        } else if (event.key.keysym.sym == SDLK_ESCAPE) {
            keyboard.close(ScreenKeyboardStatus::Canceled);
        }
        // Keys held for the game when the keyboard came up are let go.
        input->releaseAll();
        return true;
    case SDL_KEYUP:
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            keyboard.close(ScreenKeyboardStatus::LostFocus);
        }
        return false;
    default:
        return false;
    }
}

void DesktopWindow::Impl::drawKeyboard()
{
    const ScreenKeyboard& keyboard = runtime.service<ScreenKeyboard>();
    if (!keyboard.visible()) {
        return;
    }
    DebugStyle style = DebugStyle::textField();
    style.fontSize = 24;
    style.padding = 8.0f;
    style.richText = false;
    const float fieldHeight = 48.0f;
    const float margin = 16.0f;
    const float screenHeight = static_cast<float>(height);
    const float screenWidth = static_cast<float>(width);
    DebugOverlay& debug = runtime.service<DebugOverlay>();
    debug.box({margin, screenHeight - fieldHeight - margin, screenWidth - 2.0f * margin, fieldHeight},
              keyboard.text() + "_", style);
}

Vector2 DesktopWindow::Impl::pixelAt(int x, int y) const
{
    // Window points to drawable pixels (they differ on high-density
    // screens), from the bottom-left as the interface counts.
    int pointsWide = 1;
    int pointsHigh = 1;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    const float scaleX = static_cast<float>(width) / static_cast<float>(std::max(pointsWide, 1));
    const float scaleY = static_cast<float>(height) / static_cast<float>(std::max(pointsHigh, 1));
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(height) - (static_cast<float>(y) + 0.5f) * scaleY};
}

} // namespace engine
