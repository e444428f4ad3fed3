#include "engine/input/InputScript.h"

#include "engine/base/NumberRange.h"
#include "engine/base/Numbers.h"
#include "engine/base/QuotedText.h"
#include "engine/data/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace engine {

namespace {

std::string describe(const std::string& source, int line, const std::string& problem)
{
    if (line > 0) {
        return source + ":" + std::to_string(line) + ": " + problem;
    }
    return source + ": " + problem;
}

std::vector<std::string_view> splitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t stop = text.find_first_of(" \t\r", start);
        if (stop == std::string_view::npos) {
            stop = text.size();
        }
        words.push_back(text.substr(start, stop - start));
        at = stop;
    }
    return words;
}

// The joystick is a knob offset as a fraction of its reach; a look is a
// movement of the view in one frame, far more than any real one would be
// an error in the script (and beyond a float, no number at all).
constexpr NumberRange kJoystickRange{-1.0, 1.0};
// Pointer positions are fractions of the screen, from its bottom-left corner.
constexpr NumberRange kScreenRange{0.0, 1.0};
constexpr NumberRange kLookRange{-10000.0, 10000.0};

std::string rangeText(NumberRange range)
{
    return "[" + numberText(range.low) + ", " + numberText(range.high) + "]";
}

struct Verb {
    std::string_view word;
    InputEvent::Kind kind;
    // What the arguments are, for messages: "a button key", "x and y".
    std::string_view arguments;
    int argumentCount;
};

constexpr Verb kVerbs[] = {
    {"tap", InputEvent::Kind::Tap, "a button key", 1},
    {"joystick", InputEvent::Kind::Joystick, "x and y", 2},
    {"look", InputEvent::Kind::Look, "dx and dy", 2},
    {"key-down", InputEvent::Kind::KeyDown, "a key name", 1},
    {"key-up", InputEvent::Kind::KeyUp, "a key name", 1},
    {"pointer-down", InputEvent::Kind::PointerDown, "x and y", 2},
    {"pointer-move", InputEvent::Kind::PointerMove, "x and y", 2},
    {"pointer-up", InputEvent::Kind::PointerUp, "x and y", 2},
    {"type", InputEvent::Kind::Type, "a text", 1},
    {"keyboard", InputEvent::Kind::Keyboard, "done, cancel or focus-lost", 1},
};

constexpr std::string_view kKeyboardCloses[] = {"done", "cancel", "focus-lost"};

const Verb* findVerb(std::string_view word)
{
    for (const Verb& verb : kVerbs) {
        if (verb.word == word) {
            return &verb;
        }
    }
    return nullptr;
}

std::string verbList()
{
    std::string list;
    for (const Verb& verb : kVerbs) {
        list += (list.empty() ? "" : ", ") + std::string(verb.word);
    }
    return list;
}

class LineParser {
public:
    LineParser(const std::string& source, int line) : source_(source), line_(line) {}

    // The event of one line that holds more than blanks and a comment.
    InputEvent parse(const std::vector<std::string_view>& words) const
    {
        InputEvent event;
        event.line = line_;

        const auto time = parseNumber(words[0]);
        if (!time || *time < 0.0) {
            fail(quotedText(words[0]) + " is not a time in seconds (0 or more)");
        }
        event.time = *time;

        if (words.size() < 2) {
            fail("missing verb after the time (one of " + verbList() + ")");
        }
        const Verb* verb = findVerb(words[1]);
        if (verb == nullptr) {
            fail("unknown verb " + quotedText(words[1]) + " (one of " + verbList() + ")");
        }
        event.kind = verb->kind;

        const int given = static_cast<int>(words.size()) - 2;
        if (given != verb->argumentCount) {
            fail(std::string(verb->word) + " takes " + std::string(verb->arguments) + ", got " +
                 std::to_string(given) + " argument" + (given == 1 ? "" : "s"));
        }

        switch (verb->kind) {
        case InputEvent::Kind::Tap:
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
        case InputEvent::Kind::Type:
            event.name = std::string(words[2]);
            break;
        case InputEvent::Kind::Keyboard:
            if (std::ranges::find(kKeyboardCloses, words[2]) == std::end(kKeyboardCloses)) {
                fail("keyboard takes done, cancel or focus-lost, not " + quotedText(words[2]));
            }
            event.name = std::string(words[2]);
            break;
        case InputEvent::Kind::Joystick:
            event.value = {axis(words[2], "x", kJoystickRange), axis(words[3], "y", kJoystickRange)};
            break;
        case InputEvent::Kind::Look:
            event.value = {axis(words[2], "dx", kLookRange), axis(words[3], "dy", kLookRange)};
            break;
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
            event.value = {axis(words[2], "x", kScreenRange), axis(words[3], "y", kScreenRange)};
            break;
        }
        return event;
    }

    [[noreturn]] void fail(const std::string& problem) const
    {
        throw InputScriptError(source_, line_, problem);
    }

private:
    float axis(std::string_view word, std::string_view label, NumberRange range) const
    {
        const auto value = parseNumber(word);
        if (!value) {
            fail(std::string(label) + " " + quotedText(word) + " is not a number");
        }
        if (!range.contains(*value)) {
            fail(std::string(label) + " " + quotedText(word) + " is outside " + rangeText(range));
        }
        return static_cast<float>(*value);
    }

    const std::string& source_;
    int line_;
};

} // namespace

std::string_view inputVerb(InputEvent::Kind kind)
{
    for (const Verb& verb : kVerbs) {
        if (verb.kind == kind) {
            return verb.word;
        }
    }
    return "?";
}

InputScriptError::InputScriptError(std::string source, int line, const std::string& problem)
    : std::runtime_error(describe(source, line, problem)), source_(std::move(source)), line_(line)
{
}

std::vector<InputEvent> InputScript::parse(std::string_view text, const std::string& sourceName)
{
    std::vector<InputEvent> events;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;

        if (const auto comment = line.find('#'); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        const std::vector<std::string_view> words = splitWords(line);
        if (words.empty()) {
            continue;
        }
        events.push_back(LineParser(sourceName, lineNumber).parse(words));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    return events;
}

std::vector<InputEvent> InputScript::load(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw InputScriptError(path.string(), 0, "is a folder, not an input script");
    }
    std::string text;
    try {
        text = Files::readText(path);
    } catch (const FileError& failure) {
        throw InputScriptError(path.string(), 0,
                               std::string("cannot read the input script: ") + failure.what());
    }
    return parse(text, path.string());
}

} // namespace engine
