#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The persistent folder of the user's data (preferences, saves, simulated
// service records). It is created on demand, by the first write into it.
class DataFolder {
public:
    static constexpr const char* kEnvironmentVariable = "GAME_DATA_DIR";
    static constexpr const char* kFolderName = "vuz-game";

    // The first that is set: `explicitFolder` (the program's --data option),
    // $GAME_DATA_DIR, $XDG_DATA_HOME/vuz-game, $HOME/.local/share/vuz-game
    // (the home folder from the user database when HOME is unset).
    // Throws FileError when none can be found.
    static DataFolder resolve(const std::filesystem::path& explicitFolder = {});

    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path file(std::string_view relativePath) const { return root_ / relativePath; }
    // Creates the folder if missing; throws FileError when it cannot.
    const std::filesystem::path& ensure() const;

private:
    std::filesystem::path root_;
};

} // namespace engine
