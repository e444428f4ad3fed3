#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

// One finished run of the game executable.
struct GameRun {
    int exitCode = -1;
    // Standard output and error together.
    std::string output;
};

// Runs the game executable with `arguments` over the shipped content, or
// over `contentFolder` when one is given, and waits for it; its output goes
// to `logFile`.
GameRun runGame(const std::vector<std::string>& arguments, const std::filesystem::path& logFile,
                const std::filesystem::path& contentFolder = {});

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace apptest
