/*
 * Reads, lists, removes and replaces files through POSIX calls and std::filesystem, and reports
 * failures as a FileError built by failure(). A write goes to a hidden temporary beside the
 * target, named by temporaryName, and a rename puts it in place. temporaryWriter parses that same
 * name back for removeStaleTemporaries, so the two must change together. The one piece of shared
 * state is the atomic counter that keeps temporary names apart within a process.
 */
#include "engine/data/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

std::string reason(int error)
{
    return std::generic_category().message(error);
}

FileError failure(const fs::path& path, std::string_view action, const std::string& why)
{
    return FileError(path, std::string(action) + " " + quoted(path) + ": " + why);
}

// Temporaries are hidden and carry the writer's process id, so a later
// writer can tell an abandoned one from one still being written:
// ".<name>.<pid>.<count>.tmp".
std::string temporaryName(const std::string& fileName, long processId, std::uint64_t count)
{
    return "." + fileName + "." + std::to_string(processId) + "." + std::to_string(count) + ".tmp";
}

// The writer's process id when `entry` is a temporary of `fileName`.
std::optional<long> temporaryWriter(std::string_view entry, const std::string& fileName)
{
    const std::string head = "." + fileName + ".";
    constexpr std::string_view tail = ".tmp";
    // The strict size check leaves at least one character for the middle and keeps the subtraction
    // below from wrapping. For "prefs.json", the entry ".prefs.json.4711.0.tmp" has a head of 12
    // characters and a tail of 4, which leaves "4711.0".
    if (entry.size() <= head.size() + tail.size() || !entry.starts_with(head) || !entry.ends_with(tail)) {
        return std::nullopt;
    }
    std::string_view middle = entry.substr(head.size(), entry.size() - head.size() - tail.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == middle.size()) {
        return std::nullopt;
    }
    long processId = 0;
    const auto parsed = std::from_chars(middle.data(), middle.data() + dot, processId);
    // The number must reach exactly to the dot, so "47x1" and an id too big for a long are
    // refused. Zero and negatives are refused because kill() takes them for groups of processes,
    // not for one process.
    if (parsed.ec != std::errc() || parsed.ptr != middle.data() + dot || processId <= 0) {
        return std::nullopt;
    }
    const std::string_view count = middle.substr(dot + 1);
    // Digits only, which also keeps apart files whose names extend one another: ".a.12.4711.0.tmp"
    // belongs to "a.12", and read as a temporary of "a" its count would be "4711.0", which the dot
    // rules out.
    if (!std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return processId;
}

// write() may take only part of the text, so the rest is offered again until none is left. On
// false, errno is still the one write() set, and writeAtomic reports it.
bool writeAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::chrono::system_clock::time_point timePoint(std::int64_t seconds, std::int64_t nanoseconds)
{
    const auto since = std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

// Atomic, so that two threads writing the same target at once get different temporaries.
std::atomic<std::uint64_t> temporaryCount{0};

} // namespace

FileError::FileError(std::filesystem::path path, const std::string& message)
    : std::runtime_error(message), path_(std::move(path))
{
}

bool Files::exists(const std::filesystem::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

std::uintmax_t Files::size(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error) {
        throw failure(path, "cannot read the size of", error.message());
    }
    return bytes;
}

std::chrono::system_clock::time_point Files::creationTime(const std::filesystem::path& path)
{
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
        // The kernel marks in stx_mask the fields it filled. The write time is asked for in the
        // same call, so a file system without birth times needs no second one.
        const statx_timestamp& stamp = (info.stx_mask & STATX_BTIME) != 0 ? info.stx_btime : info.stx_mtime;
        return timePoint(stamp.tv_sec, stamp.tv_nsec);
    }
    if (errno != ENOSYS && errno != EPERM) {
        throw failure(path, "cannot read the creation time of", reason(errno));
    }
    // Kernels or sandboxes without statx: the last write is the best we have.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        throw failure(path, "cannot read the creation time of", reason(errno));
    }
    return timePoint(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

std::vector<std::string> Files::list(const std::filesystem::path& folder, std::string_view pattern)
{
    std::vector<std::string> names;
    std::error_code error;
    if (!fs::exists(folder, error)) {
        return names;
    }
    fs::directory_iterator it(folder, error);
    if (error) {
        throw failure(folder, "cannot list", error.message());
    }
    const std::string glob(pattern);
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        // An entry that vanished or cannot be examined counts as not regular and is skipped, so
        // one bad entry does not fail the listing. Links are followed: a link to a regular file is
        // listed.
        if (!entry.is_regular_file(typeError)) {
            continue;
        }
        std::string name = entry.path().filename().string();
        if (::fnmatch(glob.c_str(), name.c_str(), FNM_PERIOD) == 0) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Files::readText(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    // Non-blocking, so that opening a pipe does not wait for a writer; it
    // changes nothing for the regular files that are read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        throw failure(path, "cannot read", reason(errno));
    }
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    struct stat status {};
    // Asked of the open descriptor, not the path, so the file checked is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0) {
        throw failure(path, "cannot read", reason(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw failure(path, "cannot read", "it is not a regular file");
    }
    const auto tooLarge = [&] {
        return failure(path, "cannot read",
                       "it is larger than the " + std::to_string(maxBytes) + " bytes a file may have here");
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        throw tooLarge();
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw failure(path, "cannot read", reason(errno));
        }
        if (count == 0) {
            break;
        }
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(count) > maxBytes) {
            throw tooLarge();
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

void Files::writeAtomic(const std::filesystem::path& path, std::string_view text, FileAccess access)
{
    const std::string fileName = path.filename().string();
    if (fileName.empty() || fileName == "." || fileName == "..") {
        throw failure(path, "cannot write", "not a file name");
    }
    // A bare name means the current folder. The temporary has to share the target's folder, as
    // rename() cannot cross file systems.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    try {
        ensureFolder(folder);
    } catch (const FileError& error) {
        // Thrown anew so that the error names the file asked for, not its folder.
        throw failure(path, "cannot write", error.what());
    }

    // The umask still applies: 022 turns 0666 into 0644. The target takes on the temporary's mode
    // with the rename, so the mode of a file replaced is not carried over.
    const mode_t mode = access == FileAccess::UserOnly ? 0600 : 0666;
    fs::path temporary;
    int descriptor = -1;
    // The name is unique per process and write; O_EXCL guards against a leftover of the same name.
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary =
            folder / temporaryName(fileName, static_cast<long>(::getpid()), temporaryCount.fetch_add(1));
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a taken name is worth another try, with the next count; other errors end the loop
        // and are reported below.
        if (descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (descriptor < 0) {
        throw failure(path, "cannot write", "cannot create a temporary file beside it: " + reason(errno));
    }

    // Callers pass errno as an argument, so it is read before close() and unlink() in here can
    // change it.
    auto abandon = [&](std::string_view step, int error) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        ::unlink(temporary.c_str());
        return failure(path, "cannot write", std::string(step) + ": " + reason(error));
    };
    if (!writeAll(descriptor, text)) {
        throw abandon("writing failed", errno);
    }
    // Flushed before the rename: after a crash the name points at the old
    // bytes or at all the new ones, never at a file still being filled.
    if (::fsync(descriptor) != 0) {
        throw abandon("flushing to disk failed", errno);
    }
    const int closed = ::close(descriptor);
    // Marked closed before the result is looked at: the number may already belong to another
    // thread's file, and abandon() must not close it again.
    descriptor = -1;
    if (closed != 0) {
        throw abandon("closing failed", errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        throw abandon("replacing the file failed", errno);
    }
    // Makes the rename itself durable; a failure here loses nothing already written.
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
}

// Best effort: a folder that cannot be opened for listing or a temporary that cannot be removed is
// passed over without a report and left for a later call.
void Files::removeStaleTemporaries(const std::filesystem::path& path)
{
    const std::string fileName = path.filename().string();
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        return;
    }
    for (const fs::directory_entry& entry : it) {
        const std::optional<long> writer = temporaryWriter(entry.path().filename().string(), fileName);
        if (!writer) {
            continue;
        }
        // Only a writer known to be gone: a live process (or one we may not
        // signal) may still be about to rename its temporary.
        if (::kill(static_cast<pid_t>(*writer), 0) != 0 && errno == ESRCH) {
            std::error_code removeError;
            fs::remove(entry.path(), removeError);
        }
    }
}

// Removes an empty folder as well as a file; a folder with something in it throws.
bool Files::remove(const std::filesystem::path& path)
{
    std::error_code error;
    const bool removed = fs::remove(path, error);
    if (error) {
        throw failure(path, "cannot delete", error.message());
    }
    return removed;
}

void Files::ensureFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw failure(folder, "cannot create folder", error.message());
    }
    if (!fs::is_directory(folder, error)) {
        throw failure(folder, "cannot create folder", "a file of that name is in the way");
    }
}

// Without dots and slashes in the set, "..", "a/b" and hidden names are refused. The test is by
// byte, so a letter outside ASCII fails too.
bool Files::isSafeFileName(std::string_view name)
{
    if (name.empty() || name.size() > 64) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

} // namespace engine
