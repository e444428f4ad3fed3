/*
 * Turns the argument list into PlayOptions, or into the text of one error. Parser walks the
 * arguments once and hands each option that takes a value to a reader, which fetches the text
 * through takeValue, checks it and stores it only when it is good. A reader reports failure by
 * filling the result's error; that makes ok() false and ends the walk, so the first fault is the
 * one the user sees. Paths are taken as given, without a look at the disk.
 */
#include "app/CommandLine.h"

#include "engine/base/NumberRange.h"
#include "engine/base/Numbers.h"
#include "engine/base/QuotedText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace {

std::string quoted(std::string_view text)
{
    return engine::quotedText(text);
}

// How long a run may be asked to last and how long its frames: a frame
// below a tenth of a millisecond no longer moves the clock in a run of any
// length, and one above a second skips whatever the game times.
constexpr engine::NumberRange kRunSeconds{0.0, PlayOptions::kMaxSeconds};
constexpr engine::NumberRange kFrameSeconds{PlayOptions::kMinDelta, PlayOptions::kMaxDelta};

// Splits "--name=value" into name and value; a plain "--name" has no value.
struct Argument {
    std::string_view name;
    std::optional<std::string_view> inlineValue;
};

// Splits at the first '=', so "--data=a=b" gives "--data" and "a=b", and "--seed=" gives an empty
// value, which is not the same as none. Text without the leading "--", such as "-h=1", stays
// whole. Both parts are views into the argument.
Argument splitArgument(std::string_view text)
{
    const auto equals = text.find('=');
    if (text.starts_with("--") && equals != std::string_view::npos) {
        return {text.substr(0, equals), text.substr(equals + 1)};
    }
    return {text, std::nullopt};
}

// Keeps a reference to the argument list and views into its strings, so the list must outlive the
// parser. The result holds its own copies and does not depend on it.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    CommandLineResult run()
    {
        CommandLineResult result;
        PlayOptions& options = result.options;
        // The position is a member because takeValue also moves it, past a value that stands as
        // its own argument.
        for (index_ = 0; index_ < args_.size() && result.ok(); ++index_) {
            const Argument argument = splitArgument(args_[index_]);
            const std::string_view name = argument.name;
            // Set anew for every argument, so that the value of one option cannot be taken for the
            // next.
            inlineValue_ = argument.inlineValue;

            // Help ends the walk at once: "--help --bogus" shows the usage, while "--bogus --help"
            // has already failed on its first argument.
            if (name == "--help" || name == "-h") {
                options.help = true;
                return result;
            }
            if (name == "--headless") {
                // A switch given a value is refused, so "--headless=0" does not quietly turn
                // headless on.
                if (inlineValue_) {
                    result.error = "option --headless takes no value (got " + quoted(*inlineValue_) + ")";
                } else {
                    options.headless = true;
                }
            } else if (name == "--seconds") {
                readSeconds(name, options.seconds, result.error);
            } else if (name == "--dt") {
                readDelta(name, options.dt, result.error);
            } else if (name == "--seed") {
                readSeed(name, options.seed, result.error);
            } else if (name == "--scene") {
                readScene(name, options.scene, result.error);
            } else if (name == "--data") {
                readPath(name, "a folder", options.dataDir, result.error);
            } else if (name == "--input") {
                readPath(name, "an input script file", options.inputScript, result.error);
            } else if (name == "--screenshot") {
                readPath(name, "a PNG file", options.screenshot, result.error);
            } else if (name.starts_with("-")) {
                // Reached after all known names have been compared. The name no longer holds the
                // value: "--foo=1" is reported as "--foo".
                result.error = "unknown option " + quoted(name) + " (see --help)";
            } else {
                result.error = "unexpected argument " + quoted(name) + " (options start with --; see --help)";
            }
        }
        return result;
    }

private:
    // The option's value: after '=', else the next argument unless that is
    // itself an option ("--seconds --headless" lacks a value; "-1" is a value).
    std::optional<std::string_view> takeValue(std::string_view name, std::string_view expected,
                                              std::string& error)
    {
        // An inline value is taken as it stands, even when it is empty or begins with "--", so
        // "--data=--x" can name a folder that the separate form cannot.
        if (inlineValue_) {
            return inlineValue_;
        }
        // Just "--" marks the next argument as an option. With "--seed -1" the "-1" is therefore
        // taken here, and readSeed refuses it with a message about the number rather than about a
        // missing value.
        if (index_ + 1 < args_.size() && !std::string_view(args_[index_ + 1]).starts_with("--")) {
            ++index_;
            return std::string_view(args_[index_]);
        }
        error = "option " + std::string(name) + " needs a value (" + std::string(expected) + ")";
        return std::nullopt;
    }

    void readSeconds(std::string_view name, std::optional<double>& out, std::string& error)
    {
        const auto text = takeValue(name, "seconds of game time", error);
        if (!text) {
            return;
        }
        const auto value = engine::parseNumber(*text);
        // Text that is not a number and a number out of range share one message, which takes its
        // bounds from the range itself.
        if (!value || !kRunSeconds.contains(*value)) {
            error = "option " + std::string(name) + ": " + quoted(*text) + " is not a number of seconds (" +
                    kRunSeconds.text() + ")";
            return;
        }
        out = *value;
    }

    void readDelta(std::string_view name, double& out, std::string& error)
    {
        const auto text = takeValue(name, "seconds per frame", error);
        if (!text) {
            return;
        }
        const auto value = engine::parseNumber(*text);
        if (!value || !kFrameSeconds.contains(*value)) {
            error = "option " + std::string(name) + ": " + quoted(*text) +
                    " is not a frame time in seconds (" + kFrameSeconds.text() + ")";
            return;
        }
        out = *value;
    }

    void readSeed(std::string_view name, std::optional<std::uint64_t>& out, std::string& error)
    {
        const auto text = takeValue(name, "a whole number", error);
        if (!text) {
            return;
        }
        std::uint64_t value = 0;
        const char* end = text->data() + text->size();
        // from_chars stops at the first character that does not fit, so "12x" yields 12 with stop
        // at the 'x'; comparing stop with end turns that away. A minus sign is no match for an
        // unsigned type, and 2^64 comes back as an out of range code.
        const auto [stop, code] = std::from_chars(text->data(), end, value);
        if (text->empty() || code != std::errc() || stop != end) {
            error = "option " + std::string(name) + ": " + quoted(*text) +
                    " is not a whole number from 0 to " +
                    std::to_string(std::numeric_limits<std::uint64_t>::max());
            return;
        }
        out = value;
    }

    void readScene(std::string_view name, std::optional<int>& out, std::string& error)
    {
        const auto text = takeValue(name, "a build index", error);
        if (!text) {
            return;
        }
        int value = 0;
        const char* end = text->data() + text->size();
        const auto [stop, code] = std::from_chars(text->data(), end, value);
        // An int does accept a minus sign: "-1" parses without an error, and the last test is what
        // refuses it. Whether a scene has this index is not known here; it shows when the runtime
        // starts.
        if (text->empty() || code != std::errc() || stop != end || value < 0) {
            error = "option " + std::string(name) + ": " + quoted(*text) +
                    " is not a scene build index (a whole number, 0 or more)";
            return;
        }
        out = value;
    }

    void readPath(std::string_view name, std::string_view expected, std::optional<std::filesystem::path>& out,
                  std::string& error)
    {
        const auto text = takeValue(name, expected, error);
        if (!text) {
            return;
        }
        // Catches "--data=" and an empty argument. main passes on an empty path when no folder was
        // given, so an empty value let through here would silently mean the default folder.
        if (text->empty()) {
            error =
                "option " + std::string(name) + " needs " + std::string(expected) + ", got an empty value";
            return;
        }
        out = std::filesystem::path(std::string(*text));
    }

    const std::vector<std::string>& args_;
    std::size_t index_ = 0;
    std::optional<std::string_view> inlineValue_;
};

} // namespace

CommandLineResult CommandLine::parse(const std::vector<std::string>& args)
{
    return Parser(args).run();
}

CommandLineResult CommandLine::parse(int argc, const char* const* argv)
{
    std::vector<std::string> args;
    // Starts at 1 to skip the program name. With no further arguments the list is empty and the
    // defaults stand.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parse(args);
}

std::string CommandLine::usage(std::string_view program)
{
    std::string text = "usage: " + std::string(program) + " [options]\n";
    // The bounds and defaults below are written by hand, unlike those in the error messages: a
    // change to kMaxSeconds, kMinDelta, kMaxDelta or the default dt in PlayOptions must be
    // repeated here.
    text += R"(
  --headless         run without a window, stepping frames as fast as the machine allows
  --seconds S        unscaled game time to run, then quit (0 to 1000000; default: until the game quits)
  --dt D             seconds of game time per frame (0.0001 to 1; default 1/60)
  --seed N           seed of the random source (0 to 2^64-1; default: the game picks one)
  --data DIR         user data folder for preferences and saves (default: the per-user folder)
  --input FILE       play back an input script (see README.md, "Input scripts")
  --scene N          start at this scene build index instead of 0
  --screenshot FILE  write a PNG screenshot at the end of the run
  --help             show this text

An option's value may also follow '=' (--dt=0.02).
)";
    return text;
}
