/*
 * Exercises file reading, atomic writing, listing and cleanup on real temporary folders, together
 * with the rules that choose the data folder. Failures are provoked with real obstacles such as a
 * folder, a pipe or an oversized file in the way, and the resulting FileError must name the path.
 * Two tests depend on process state: one needs the id of an ended process, the other replaces
 * environment variables and puts them back. Leftover temporaries are looked for with the pattern
 * ".*", because their names start with a dot.
 */
#include "engine/data/Files.h"
#include "engine/data/DataFolder.h"
#include "tests/engine/data/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using testing::TempFolder;

// Writes directly, without the code under test, so that a test can put down any content. The
// temporary stream is closed at the end of the statement, before the caller goes on.
void writePlain(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Sets an environment variable (or unsets it, for nullopt) for the life of the object.
class EnvironmentOverride {
public:
    EnvironmentOverride(std::string name, std::optional<std::string> value) : name_(std::move(name))
    {
        // The old value must be read before apply changes it. It is copied into a string because
        // the pointer from getenv may not survive a later setenv.
        if (const char* old = std::getenv(name_.c_str())) {
            old_ = old;
        }
        apply(value);
    }
    // Restores the old value, or unsets the variable if there was none.
    ~EnvironmentOverride() { apply(old_); }
    // A copy would restore the variable a second time, at the wrong moment.
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    void apply(const std::optional<std::string>& value)
    {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

    std::string name_;
    // Empty when the variable was not set, which differs from being set to an empty text.
    std::optional<std::string> old_;
};

TEST(FilesTest, WriteAtomicReplacesWholeAndCreatesFolders)
{
    TempFolder folder;
    const auto path = folder / "saves/slot/game.txt";
    Files::writeAtomic(path, "first version, rather long");
    // The second text is shorter on purpose: overwriting in place without truncating would leave
    // the tail of the first, and the size would not be 6.
    Files::writeAtomic(path, "second");
    EXPECT_EQ(Files::readText(path), "second");
    EXPECT_EQ(Files::size(path), 6u);
    Files::writeAtomic(path, "");
    EXPECT_EQ(Files::readText(path), "");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(Files::list(path.parent_path(), ".*"), std::vector<std::string>{});
    // The default pattern leaves out names that start with a dot, hence the separate check above.
    EXPECT_EQ(Files::list(path.parent_path()), std::vector<std::string>{"game.txt"});
}

TEST(FilesTest, FailedWriteKeepsTheOldFileAndNamesThePath)
{
    TempFolder folder;
    // A folder where the file should be: the rename over it fails.
    const auto target = folder / "occupied";
    // The folder also gets a file inside, so the test can show that a failed write does not
    // disturb its content.
    std::filesystem::create_directories(target);
    writePlain(target / "inside.txt", "kept");
    try {
        Files::writeAtomic(target, "new text");
        FAIL() << "writing over a folder succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), target);
        EXPECT_NE(std::string(error.what()).find(target.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(Files::readText(target / "inside.txt"), "kept");
    // The temporary written before the failed rename must be removed as well.
    EXPECT_EQ(Files::list(folder.path(), ".*"), std::vector<std::string>{}) << "temporary left behind";

    // A file where a folder should be.
    writePlain(folder / "blocker", "x");
    const auto below = folder / "blocker/file.txt";
    try {
        // The parent "blocker" is a regular file, so the folder for the new file cannot be
        // created.
        Files::writeAtomic(below, "text");
        FAIL() << "writing below a file succeeded";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(below.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(Files::readText(folder / "blocker"), "x");
}

TEST(FilesTest, ReadErrorsNameThePath)
{
    TempFolder folder;
    const auto missing = folder / "missing.txt";
    EXPECT_FALSE(Files::exists(missing));
    try {
        Files::readText(missing);
        FAIL() << "reading a missing file succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), missing);
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    }
    // Asking for the size or the creation time of a missing file throws, whereas exists simply
    // answers false.
    EXPECT_THROW(Files::size(missing), FileError);
    EXPECT_THROW(Files::creationTime(missing), FileError);
}

TEST(FilesTest, OnlyRegularFilesWithinTheLimitAreRead)
{
    TempFolder folder;
    const auto pipe = folder / "pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto huge = folder / "huge.json";
    std::ofstream(huge) << "{}";
    // One byte over the limit is enough to be refused. The file is extended without writing that
    // much data.
    std::filesystem::resize_file(huge, Files::kMaxReadBytes + 1);
    const auto small = folder / "small.json";
    std::ofstream(small) << "0123456789";

    // A pipe with no writer would block an ordinary read for good.
    const std::pair<std::filesystem::path, const char*> refused[] = {
        {folder.path(), "not a regular file"}, {pipe, "not a regular file"}, {huge, "larger than"}};
    for (const auto& [path, reason] : refused) {
        try {
            Files::readText(path);
            ADD_FAILURE() << "read " << path;
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
    // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9.
    EXPECT_EQ(Files::readText(small, 10), "0123456789");
    EXPECT_THROW(Files::readText(small, 9), FileError);
}

TEST(FilesTest, UserOnlyFilesAreNeverReadableByOthers)
{
    TempFolder folder;
    const auto path = folder / "secret";
    Files::writeAtomic(path, "token", FileAccess::UserOnly);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask keeps only the permission bits, without the file type: the owner may read and
    // write, group and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(FilesTest, ListRemoveAndCreationTime)
{
    TempFolder folder;
    // The five seconds on either side allow for a file system clock that is coarser than or
    // slightly off the system clock.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(5);
    // Created out of order, so that the listing has to sort them.
    for (const char* name : {"b.json", "a.json", "c.txt", ".hidden.json"}) {
        Files::writeAtomic(folder / name, "{}");
    }
    // A folder whose name fits the pattern must still be left out of the listing.
    Files::ensureFolder(folder / "sub.json");
    EXPECT_EQ(Files::list(folder.path(), "*.json"), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(Files::list(folder.path(), "?.txt"), std::vector<std::string>{"c.txt"});
    // A missing folder lists as empty and does not throw.
    EXPECT_EQ(Files::list(folder / "nowhere"), std::vector<std::string>{});

    const auto created = Files::creationTime(folder / "a.json");
    EXPECT_GE(created, before);
    EXPECT_LE(created, std::chrono::system_clock::now() + std::chrono::seconds(5));

    EXPECT_TRUE(Files::remove(folder / "a.json"));
    // Removing a file that is already gone is no error; the result tells that nothing was removed.
    EXPECT_FALSE(Files::remove(folder / "a.json"));
    EXPECT_FALSE(Files::exists(folder / "a.json"));
}

TEST(FilesTest, StaleTemporariesOfDeadWritersAreRemoved)
{
    TempFolder folder;
    // The child exits at once, which supplies the id of a process that really existed and has
    // ended.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(0);
    }
    // Until it is reaped, an ended child still occupies its process id and could pass for a live
    // one.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);

    // The name carries the target file's name and the writer's process id, and cleanup decides by
    // both.
    const std::string dead = ".prefs.json." + std::to_string(child) + ".3.tmp";
    const std::string live = ".prefs.json." + std::to_string(::getpid()) + ".0.tmp";
    const std::string other = ".other.json." + std::to_string(child) + ".3.tmp";
    const std::string odd = ".prefs.json.x.3.tmp";
    for (const std::string& name : {dead, live, other, odd}) {
        writePlain(folder / name, "partial");
    }
    Files::removeStaleTemporaries(folder / "prefs.json");
    // Only the first is removed: it belongs to prefs.json and its writer has ended. The others
    // stay because the writer still runs, the target is another file, or "x" is not a process id.
    EXPECT_FALSE(Files::exists(folder / dead));
    EXPECT_TRUE(Files::exists(folder / live));
    EXPECT_TRUE(Files::exists(folder / other));
    EXPECT_TRUE(Files::exists(folder / odd));
}

TEST(FilesTest, SafeFileNames)
{
    struct Case {
        std::string name;
        bool safe;
    };
    // The limit is 64 characters, so 64 pass and 65 fail. Dots, slashes, spaces and letters beyond
    // ASCII are refused, and the case with a zero byte gives its length so that the byte is really
    // part of the name.
    const Case cases[] = {
        {"slot_1", true},
        {"Level-02", true},
        {std::string(64, 'a'), true},
        {"", false},
        {std::string(65, 'a'), false},
        {"..", false},
        {"a/b", false},
        {"a.json", false},
        {"con fig", false},
        {"ñ", false},
        {std::string("a\0b", 3), false},
        {"back\\slash", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Files::isSafeFileName(c.name), c.safe) << "'" << c.name << "'";
    }
}

TEST(FilesTest, DataFolderResolutionOrder)
{
    struct Case {
        const char* explicitFolder;
        std::optional<std::string> gameData;
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        const char* expected;
    };
    // An explicit folder wins, then the game's own variable, then XDG_DATA_HOME and last HOME. A
    // relative XDG_DATA_HOME is passed over, so that case falls through to HOME.
    const Case cases[] = {
        {"/opt/explicit", "/env/game", "/xdg", "/home/ana", "/opt/explicit"},
        {"", "/env/game", "/xdg", "/home/ana", "/env/game"},
        {"", std::nullopt, "/xdg", "/home/ana", "/xdg/vuz-game"},
        {"", "", "/xdg", "/home/ana", "/xdg/vuz-game"}, // empty counts as unset
        {"", std::nullopt, "relative", "/home/ana", "/home/ana/.local/share/vuz-game"},
        {"", std::nullopt, std::nullopt, "/home/ana", "/home/ana/.local/share/vuz-game"},
    };
    for (const Case& c : cases) {
        // The three overrides end with each pass of the loop, so no case sees the variables of the
        // one before.
        EnvironmentOverride gameData(DataFolder::kEnvironmentVariable, c.gameData);
        EnvironmentOverride xdg("XDG_DATA_HOME", c.xdgDataHome);
        EnvironmentOverride home("HOME", c.home);
        EXPECT_EQ(DataFolder::resolve(c.explicitFolder).root(), std::filesystem::path(c.expected))
            << c.expected;
    }
}

TEST(FilesTest, DataFolderIsCreatedOnDemand)
{
    TempFolder folder;
    // Naming a data folder or a file in it creates nothing on disk; the first write does.
    const DataFolder data(folder / "deep/data");
    EXPECT_FALSE(Files::exists(data.root()));
    EXPECT_EQ(data.file("preferences.json"), folder / "deep/data/preferences.json");
    Files::writeAtomic(data.file("notes.txt"), "x");
    EXPECT_TRUE(Files::exists(data.file("notes.txt")));

    const DataFolder other(folder / "other");
    // The folder can also be created without a write; ensure returns its path.
    EXPECT_EQ(other.ensure(), folder / "other");
    EXPECT_TRUE(std::filesystem::is_directory(other.root()));
}

} // namespace
} // namespace engine
