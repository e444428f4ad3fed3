#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Runtime;

// How an overlay element looks. A background alpha of 0 draws no background.
struct DebugStyle {
    int fontSize = 14;
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    // <b>, <i>, <color=#RRGGBB[AA]|name> and <size=N> tags shape the text
    // instead of showing.
    bool richText = true;
    // Space between the rectangle's edges and the text, on every side.
    float padding = 2.0f;

    // The skin every copy starts from.
    static DebugStyle label();
    static DebugStyle button();
    static DebugStyle box();
    static DebugStyle textField();
};

// ScrollView and EndScrollView bracket a scroll view or a layout area (an
// area is a view that does not scroll); ScrollBar is one bar of the view
// before it.
enum class DebugCommandKind { Label, Box, Button, TextField, ScrollView, EndScrollView, ScrollBar };

// One element of a drawn frame. Rectangles are screen pixels from the
// top-left corner, after the offsets of the scroll views around them.
struct DebugCommand {
    DebugCommandKind kind = DebugCommandKind::Label;
    Rect rect;
    // The visible part of the screen (the innermost scroll view or area).
    Rect clip;
    std::string text;
    DebugStyle style;
    // A text field with the keyboard; a button held under the pointer.
    bool focused = false;
    bool pressed = false;
    // A scroll bar's thumb (its track is `rect`).
    Rect thumb;
};

// A piece of shaped text at its place: what the window draws.
struct DebugTextRun {
    std::string text;
    Vector2 position;
    float fontSize = 14.0f;
    Color color;
    bool bold = false;
    bool italic = false;
};

enum class DebugKey { Backspace, Enter, Escape };

// The immediate-mode debug layer over the game: drawers registered here are
// called once per frame in the render phase and describe the overlay by
// calls (label, box, button, text field, scroll view, a simple layout); the
// calls are kept as the frame's commands, which the window draws and tests
// read. Input reaches it from the window (or a test) between frames and
// takes effect in the next frame's calls: a click makes the button under it
// return true, typed text goes to the focused field, the wheel scrolls the
// view under the pointer. Controls are told apart between frames by their
// rectangle on screen, so one that moves loses the click or the focus.
// Pixels count from the top-left corner.
// Reached as runtime.service<DebugOverlay>().
class DebugOverlay {
public:
    // Width of a single-line text at a font size, in pixels.
    using TextMeasure = std::function<float(std::string_view text, float fontSize)>;

    explicit DebugOverlay(Runtime& runtime);

    // Drawers, in registration order, until the registration goes or the
    // owner's destroy is requested. A drawer that throws is logged and the
    // others still run.
    Log::Registration addDrawer(std::function<void()> draw, Lifetime owner = {});

    // --- calls, from inside a drawer
    void label(const Rect& rect, std::string_view text, const DebugStyle& style = DebugStyle::label());
    void box(const Rect& rect, std::string_view text, const DebugStyle& style = DebugStyle::box());
    // True in the frame after a click (press and release) on it.
    bool button(const Rect& rect, std::string_view text, const DebugStyle& style = DebugStyle::button());
    // One line of editable text; true when this call changed `text`.
    bool textField(const Rect& rect, std::string& text, const DebugStyle& style = DebugStyle::textField());
    // Everything until endScrollView() is placed relative to `content` moved
    // by -scroll and cut to `rect`. The scroll stays within the content;
    // bars appear only where the content is larger than the view.
    void beginScrollView(const Rect& rect, Vector2& scroll, const Rect& content);
    void endScrollView();
    // The height the style needs for the text at a width (padding included).
    float textHeight(std::string_view text, float width, const DebugStyle& style) const;

    // A laid-out block: an area (with the style's background) whose rows
    // stack downwards, horizontal groups that put their children side by
    // side, vertical columns of a fixed width, and labels as tall as their
    // text at the width they get. Content past the area's bottom is cut.
    void beginArea(const Rect& rect, const DebugStyle& style = DebugStyle::box());
    void endArea();
    void beginHorizontal();
    void endHorizontal();
    void beginVertical(float width);
    void endVertical();
    void layoutLabel(std::string_view text, const DebugStyle& style = DebugStyle::label());

    // The screen's size in pixels.
    Vector2 screenSize() const;

    // --- input, between frames; the pixel counts from the top-left
    // True when the press lands on a control of the last frame (the window
    // then keeps it from the game's interface).
    bool pointerDown(const Vector2& pixel);
    void pointerMove(const Vector2& pixel);
    void pointerUp(const Vector2& pixel);
    // A press and a release at the pixel; true when it landed on a control.
    bool click(const Vector2& pixel);
    // Wheel steps (positive, a wheel turned away from the user, shows the
    // content further up); true when a scroll view of the last frame is there.
    bool wheel(const Vector2& pixel, float steps);
    // UTF-8 text and keys for the focused field; dropped when none is. The
    // text goes at the end; Backspace takes the last character off, Escape
    // lets go of the keyboard, Enter does nothing (one line).
    void typeText(std::string_view text);
    void pressKey(DebugKey key);
    bool wantsPointer(const Vector2& pixel) const;
    bool wantsKeyboard() const { return focused_.has_value(); }

    // --- what the window needs
    const std::vector<DebugCommand>& lastFrame() const { return drawn_; }
    // The text of a command shaped into runs at their places.
    std::vector<DebugTextRun> layoutText(std::string_view text, const Rect& rect,
                                         const DebugStyle& style) const;
    // The window measures with the font it draws with; until then a fixed
    // estimate (half the font size per character, a whole one for wide ones).
    void setTextMeasure(TextMeasure measure);
    static float lineHeight(float fontSize);

private:
    struct Drawer {
        std::uint64_t id = 0;
        std::function<void()> draw;
        Lifetime owner;
    };
    struct Group {
        bool horizontal = false;
        Rect rect;
        Vector2 cursor;
        float extent = 0.0f;
    };
    struct ScrollFrame {
        Vector2 offset;
        Rect clip;
    };
    struct Line;

    void runFrame();
    DebugCommand& record(DebugCommandKind kind, const Rect& rect, std::string_view text,
                         const DebugStyle& style);
    Rect place(const Rect& rect) const;
    Rect clip() const;
    Rect nextLayoutRect(float width, float height);
    void finishGroup();
    std::vector<Line> shape(std::string_view text, float width, const DebugStyle& style) const;
    float measure(std::string_view text, float fontSize) const;

    Runtime& runtime_;
    std::shared_ptr<std::vector<Drawer>> drawers_ = std::make_shared<std::vector<Drawer>>();
    std::uint64_t nextDrawerId_ = 1;
    TextMeasure measure_;
    Log::Registration renderHook_;

    std::vector<DebugCommand> recording_;
    std::vector<DebugCommand> drawn_;
    std::vector<ScrollFrame> scrolls_;
    std::vector<Group> groups_;

    // The control a held press started on, and where the pointer is now.
    std::optional<DebugCommand> pressed_;
    std::optional<Vector2> pointerAt_;
    // Controls are told apart between frames by their rectangle on screen.
    std::optional<Rect> clicked_;
    std::optional<Rect> focused_;
    bool focusDrawn_ = false;
    std::string typed_;
    std::vector<DebugKey> keys_;
    // The wheel, thumb drags and page clicks move the scroll view with this
    // rectangle on the next frame.
    std::optional<Rect> scrollTarget_;
    Vector2 scrollDelta_{0.0f, 0.0f};
    std::optional<Rect> draggedView_;
    bool dragVertical_ = true;
    Vector2 dragLast_{0.0f, 0.0f};
    float dragScale_ = 1.0f;
};

} // namespace engine
