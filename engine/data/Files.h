#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file operation that failed; the message names the path and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path path, const std::string& message);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Who may read a file written anew: the umask's usual, or the user alone
// (for secrets; the file is never readable by others, not even while written).
enum class FileAccess { Default, UserOnly };

// Files of the data folder and content. Text is bytes as given: UTF-8
// without a byte order mark.
class Files {
public:
    // Queries.
    static bool exists(const std::filesystem::path& path);
    static std::uintmax_t size(const std::filesystem::path& path);
    // Birth time where the file system keeps it, else the last write.
    static std::chrono::system_clock::time_point creationTime(const std::filesystem::path& path);
    // Names of the regular files in `folder` matching a shell pattern ("*.json"), sorted.
    // Hidden files (temporaries among them) match only a pattern that starts with ".".
    // A missing folder has no files.
    static std::vector<std::string> list(const std::filesystem::path& folder, std::string_view pattern = "*");

    // Reading and writing.
    // The largest file readText reads unless told otherwise: data and content
    // files are far smaller, so anything bigger is not one of them.
    static constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{64} << 20;
    // The whole of a regular file. Anything else named like one (a folder, a
    // pipe, a device), a file larger than `maxBytes` or one that cannot be
    // opened throws FileError, without waiting on a pipe's writer.
    static std::string readText(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxReadBytes);
    // Replaces the file whole or not at all: the text goes to a temporary file
    // beside it, is flushed to the disk and renamed over the target. Missing
    // folders on the way are created. On failure the old file stays as it was.
    static void writeAtomic(const std::filesystem::path& path, std::string_view text,
                            FileAccess access = FileAccess::Default);
    // Removes temporaries that writers of `path` left when they were killed
    // mid-write; those of live processes are kept.
    static void removeStaleTemporaries(const std::filesystem::path& path);
    // True when something was removed; a missing file is not an error.
    static bool remove(const std::filesystem::path& path);
    static void ensureFolder(const std::filesystem::path& folder);

    // Names taken from data must pass this before they become part of a path:
    // 1 to 64 of A-Z, a-z, 0-9, '_' and '-'.
    static bool isSafeFileName(std::string_view name);
};

} // namespace engine
