#pragma once

#include <string>
#include <string_view>

namespace engine {

class Runtime;

// How the on-screen keyboard last closed, or that it is still up.
enum class ScreenKeyboardStatus {
    Visible,
    Done,
    Canceled,
    LostFocus,
};

// The platform's on-screen text keyboard, one line of text: the game opens
// it with an initial text and polls whether it is still visible, how it
// closed and what it holds. Whatever stands for the keyboard feeds it: the
// window's text input (typed characters, Backspace, Return for done, Escape
// for cancel, the window's focus lost), an input script's "type" and
// "keyboard" lines, a test directly. Reached as
// runtime.service<ScreenKeyboard>().
class ScreenKeyboard {
public:
    ScreenKeyboard() = default;
    // As a service of the run; it needs nothing from the runtime.
    explicit ScreenKeyboard(Runtime& runtime);

    // Shows the keyboard holding `initialText`; an open keyboard starts over.
    void open(std::string initialText);
    bool visible() const { return status_ == ScreenKeyboardStatus::Visible; }
    ScreenKeyboardStatus status() const { return status_; }
    // What it holds, kept after it closes.
    const std::string& text() const { return text_; }

    // The keyboard's side. Typing adds UTF-8 text and erasing takes the last
    // character back, only while it is visible (false otherwise). Closing a
    // visible keyboard keeps its text; a closed one stays as it closed.
    bool type(std::string_view utf8);
    bool eraseLast();
    void close(ScreenKeyboardStatus how);

private:
    // Closed before it is ever opened: nothing was typed.
    ScreenKeyboardStatus status_ = ScreenKeyboardStatus::Done;
    std::string text_;
};

} // namespace engine
