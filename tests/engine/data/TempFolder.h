/*
 * Gives a test its own folder on disk: the constructor creates it, path() and operator/ give paths
 * in it, and the destructor deletes it. Copying is disabled, because a copy's destructor would
 * delete the folder under the other object.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

namespace engine::testing {

// A fresh folder under the system's temporary folder, removed with its contents afterwards.
class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<int> count{0};
        std::random_device device;
        const std::string name = "engine-data-test-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(count.fetch_add(1)) + "-" + std::to_string(device());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        // With an error_code a failed removal is ignored; a filesystem_error leaving a destructor
        // would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace engine::testing
