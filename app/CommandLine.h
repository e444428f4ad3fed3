#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the game was asked to do on its command line.
struct PlayOptions {
    // The bounds of `seconds` (from 0) and of `dt`.
    static constexpr double kMaxSeconds = 1e6;
    static constexpr double kMinDelta = 1e-4;
    static constexpr double kMaxDelta = 1.0;

    // Step the frame loop without a window, `dt` of unscaled time per frame,
    // as fast as the machine allows.
    bool headless = false;
    // Unscaled game time to run, up to kMaxSeconds. None: run until the game quits (window
    // close, a signal, or the game's own quit), headless too.
    std::optional<double> seconds;
    // Unscaled seconds per frame, from kMinDelta to kMaxDelta.
    double dt = 1.0 / 60.0;
    // Seed of the random source. None: the game picks one.
    std::optional<std::uint64_t> seed;
    // The user data folder (preferences, saves, simulated services).
    // None: the platform's per-user folder.
    std::optional<std::filesystem::path> dataDir;
    // An input script played back against unscaled time.
    std::optional<std::filesystem::path> inputScript;
    // Build index of the first scene. None: the usual start at index 0.
    std::optional<int> scene;
    // A PNG to write at the end of the run.
    std::optional<std::filesystem::path> screenshot;
    // --help was given: print the usage and do nothing else.
    bool help = false;
};

// Options, or an error that names the option and the value at fault.
struct CommandLineResult {
    PlayOptions options;
    std::string error;

    bool ok() const { return error.empty(); }
};

class CommandLine {
public:
    // `args` are the arguments after the program name. Each option takes its
    // value as the next argument or after '=' (--dt=0.02); a later repeat of
    // an option replaces the earlier value. Nothing is printed.
    static CommandLineResult parse(const std::vector<std::string>& args);
    static CommandLineResult parse(int argc, const char* const* argv);

    // The text that --help prints.
    static std::string usage(std::string_view program);
};
