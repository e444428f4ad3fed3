#pragma once

#include <filesystem>

namespace engine {

// Keeps every other game process off one user data folder while it lives:
// two processes over one folder would each rewrite the preferences whole and
// lose the other's changes. It is an exclusive lock on "<folder>/.lock",
// which the system releases when the process ends, however it ends; the file
// holds the process id of the holder, for the message of the one refused.
class DataFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    // Throws FileError naming the folder when another process holds it or
    // when the lock file cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace engine
