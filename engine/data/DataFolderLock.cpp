/*
 * Opens or creates the lock file in the folder, takes a non-blocking flock on it and then writes
 * the process id into it. The lock, not the file's presence or text, decides who holds the folder,
 * so a file left by an earlier run refuses nobody. The open descriptor carries the lock for the
 * object's life, and closing it gives the lock up.
 */
#include "engine/data/DataFolderLock.h"

#include "engine/data/Files.h"

#include <array>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

std::string reason(int error)
{
    return std::generic_category().message(error);
}

// The holder's process id as it wrote it, or empty.
std::string holderOf(int descriptor)
{
    std::array<char, 32> text{};
    const ssize_t count = ::pread(descriptor, text.data(), text.size() - 1, 0);
    if (count <= 0) {
        return {};
    }
    std::string pid(text.data(), static_cast<std::size_t>(count));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) {
        pid.pop_back();
    }
    return pid;
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / kFileName;
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        throw FileError(file, "cannot lock the data folder '" + folder.string() + "': cannot open '" +
                                  file.string() + "': " + reason(errno));
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // Kept before holderOf and close, which may overwrite errno. The descriptor is closed by
        // hand here because the destructor does not run when a constructor throws.
        const int error = errno;
        const std::string holder = holderOf(descriptor_);
        ::close(descriptor_);
        descriptor_ = -1;
        if (error == EWOULDBLOCK) {
            throw FileError(folder, "the data folder '" + folder.string() + "' is in use by another game" +
                                        (holder.empty() ? std::string() : " (process " + holder + ")") +
                                        "; close it first, or give this one another folder with --data");
        }
        throw FileError(file, "cannot lock the data folder '" + folder.string() + "': " + reason(error));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Only a hint for the message of a refused process: a failure here costs nothing.
    if (::ftruncate(descriptor_, 0) == 0) {
        static_cast<void>(::pwrite(descriptor_, pid.data(), pid.size(), 0));
    }
}

DataFolderLock::~DataFolderLock()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace engine
