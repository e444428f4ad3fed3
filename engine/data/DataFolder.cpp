/*
 * Works out where the user's data lives and creates that folder when asked. The resolve method
 * tries its sources in order and stops at the first usable one, touching no folder on disk; only
 * ensure creates anything.
 */
#include "engine/data/DataFolder.h"

#include "engine/data/Files.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// An empty variable counts as unset, as the XDG rules have it.
const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::filesystem::path homeFolder()
{
    if (const char* home = environment("HOME")) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry also returns 0, with found left null, so both are checked. The
    // entry's strings lie in buffer; returning a path copies the text before buffer goes away.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    // An empty path means no home was found, which resolve turns into a FileError.
    return {};
}

} // namespace

DataFolder DataFolder::resolve(const std::filesystem::path& explicitFolder)
{
    if (!explicitFolder.empty()) {
        return DataFolder(explicitFolder);
    }
    // This folder, like the explicit one, is used as given: no kFolderName is appended and a
    // relative path is accepted.
    if (const char* folder = environment(kEnvironmentVariable)) {
        return DataFolder(folder);
    }
    // XDG says a relative XDG_DATA_HOME is invalid and is to be ignored.
    if (const char* dataHome = environment("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return DataFolder(std::filesystem::path(dataHome) / kFolderName);
    }
    const std::filesystem::path home = homeFolder();
    if (home.empty()) {
        throw FileError({}, std::string("no user data folder: neither ") + kEnvironmentVariable +
                                " nor HOME is set and the user has no home folder");
    }
    return DataFolder(home / ".local" / "share" / kFolderName);
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

const std::filesystem::path& DataFolder::ensure() const
{
    Files::ensureFolder(root_);
    return root_;
}

} // namespace engine
