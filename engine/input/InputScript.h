#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// One scripted input at a moment of unscaled game time (seconds from start).
struct InputEvent {
    enum class Kind {
        Tap,      // a HUD button tapped once: `name` is its key ("interact")
        Joystick, // the on-screen joystick held at `value` until the next one
        Look,     // a look movement of `value` for one frame
        KeyDown,  // the key `name` pressed and held
        KeyUp,    // the key `name` released
        // The interface's pointer pressed, moved or released at `value`, a
        // fraction of the screen from its bottom-left corner.
        PointerDown,
        PointerMove,
        PointerUp,
        // `name` typed into the open on-screen keyboard
        Type,
        // The on-screen keyboard closed as `name` says: "done", "cancel" or
        // "focus-lost"
        Keyboard,
    };

    double time = 0.0;
    Kind kind = Kind::Tap;
    std::string name;
    glm::vec2 value{0.0f, 0.0f};
    // Where the event was written, for messages about it.
    int line = 0;
};

// The verb of a kind as scripts spell it ("tap", "key-down").
std::string_view inputVerb(InputEvent::Kind kind);

// A script that cannot be read or parsed; the message names the file and,
// for a parse error, the line ("walk.txt:3: ...").
class InputScriptError : public std::runtime_error {
public:
    InputScriptError(std::string source, int line, const std::string& problem);

    const std::string& source() const { return source_; }
    // 0 when the problem is not on one line (an unreadable file).
    int line() const { return line_; }

private:
    std::string source_;
    int line_ = 0;
};

// The --input script format: one event a line, "<time> <verb> <args...>",
// '#' starts a comment, blank lines are ignored. Verbs:
//   tap <button-key>         joystick <x> <y>  (each in [-1, 1]; 0 0 releases)
//   look <dx> <dy>           key-down <key>     key-up <key>
//   pointer-down <x> <y>     pointer-move <x> <y>   pointer-up <x> <y>  (fractions of the screen)
//   type <text>              (one word, into the on-screen keyboard)
//   keyboard <done|cancel|focus-lost>
class InputScript {
public:
    // The events sorted by time; events at the same time keep file order.
    // Throws InputScriptError at the first faulty line.
    static std::vector<InputEvent> parse(std::string_view text, const std::string& sourceName);
    // Reads and parses a file; an unreadable file throws InputScriptError too.
    static std::vector<InputEvent> load(const std::filesystem::path& path);
};

} // namespace engine
