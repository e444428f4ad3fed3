/*
 * Forks a second process to hold a data folder's lock and checks that this process is refused
 * while that one lives. Two pipes set the order: the child reports that it has the lock, then
 * waits for word to quit. The parent tries the folder before and after the child's end, then
 * against a lock of its own.
 */
#include "engine/data/DataFolderLock.h"
#include "engine/data/Files.h"
#include "tests/engine/data/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using testing::TempFolder;

// The message of a refused lock, or none when the lock was taken.
std::optional<std::string> refusal(const std::filesystem::path& folder)
{
    // The lock lives only inside the try block, so a successful probe frees the folder again on
    // return.
    try {
        const DataFolderLock lock(folder);
        return std::nullopt;
    } catch (const FileError& error) {
        return std::string(error.what());
    }
}

TEST(DataFolderLockTest, OneProcessAtATimeHoldsADataFolder)
{
    TempFolder folder;
    TempFolder other;
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another game: holds the folder until told to quit.
        try {
            const DataFolderLock lock(folder.path());
            char byte = 1;
            static_cast<void>(::write(ready[1], &byte, 1));
            // Blocks with the lock held until the parent writes its byte.
            static_cast<void>(::read(done[0], &byte, 1));
        } catch (...) {
        }
        ::_exit(0);
    }
    char byte = 0;
    // Waits for the child's byte; trying the folder earlier could win the race and take it.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);

    const std::optional<std::string> refused = refusal(folder.path());
    ASSERT_TRUE(refused) << "a second game took the folder";
    EXPECT_NE(refused->find(folder.path().string()), std::string::npos) << *refused;
    // The message must name the holder's process id, which is the one fork returned.
    EXPECT_NE(refused->find("in use by another game (process " + std::to_string(child) + ")"),
              std::string::npos)
        << *refused;
    EXPECT_FALSE(refusal(other.path())) << "another folder is free";

    static_cast<void>(::write(done[1], &byte, 1));
    int status = 0;
    // Once the child is reaped, its lock must be gone with it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(refusal(folder.path())) << "the folder is free once the other game has ended";

    const DataFolderLock held(folder.path());
    EXPECT_TRUE(refusal(folder.path())) << "also within one process";
    for (const int end : {ready[0], ready[1], done[0], done[1]}) {
        ::close(end);
    }
}

} // namespace
} // namespace engine
