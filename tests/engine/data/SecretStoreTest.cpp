/*
 * Exercises SecretStore on a real file in a fresh TempFolder per test: ordinary set, get and
 * remove, recovery from content that does not parse, and a path that cannot be read as a file.
 * Reopening a store over the same path shows what reached the disk, and LogCapture shows that
 * errors name the file or position without quoting a secret.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/SecretStore.h"
#include "tests/engine/data/TempFolder.h"

namespace {

using engine::SecretStore;

// Keeps only the nine permission bits, so the file type bits in st_mode do not spoil the
// comparison with 0600. If stat fails, the test is marked failed and the zeroed status gives 0.
mode_t modeOf(const std::filesystem::path& file)
{
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return status.st_mode & 0777;
}

TEST(SecretStoreTest, KeepsSecretsInAUserOnlyFileAcrossStores)
{
    engine::testing::TempFolder folder;
    const auto file = folder / SecretStore::kFileName;
    SecretStore store(file);
    EXPECT_FALSE(store.get("saveKey"));
    EXPECT_FALSE(engine::Files::exists(file)) << "reading creates nothing";

    store.set("saveKey", "ABCdef");
    store.set("token", "t-1");
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(SecretStore(file).get("saveKey"), "ABCdef") << "another store over the file agrees";

    EXPECT_TRUE(store.remove("token"));
    // The second removal finds nothing, and that is reported as false rather than as an error.
    EXPECT_FALSE(store.remove("token"));
    EXPECT_FALSE(store.has("token"));
    EXPECT_TRUE(store.has("saveKey"));
    EXPECT_EQ(modeOf(file), 0600u);
}

TEST(SecretStoreTest, ABrokenFileIsMovedAsideAndNeverLogsAValue)
{
    engine::testing::TempFolder folder;
    const auto file = folder / SecretStore::kFileName;
    for (const std::string broken : {"not json", "[1, 2]", "{\"saveKey\": 5}",
                                     "{\"saveKey\": \"OLDSECRETcutoff", "{\"saveKey\": 2E891}"}) {
        engine::Files::writeAtomic(file, broken, engine::FileAccess::UserOnly);
        // Made anew in each round, so an error logged for an earlier broken text cannot satisfy
        // this round's check.
        engine::LogCapture log;
        SecretStore store(file);
        EXPECT_FALSE(store.get("saveKey")) << broken;
        EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, file.string())) << "the error names the file";
        EXPECT_FALSE(log.contains("OLDSECRET")) << "nor quotes what it read";
        EXPECT_FALSE(engine::Files::exists(file));
        store.set("saveKey", "SECRETVALUE");
        EXPECT_FALSE(log.contains("SECRETVALUE"));
        EXPECT_EQ(store.get("saveKey"), "SECRETVALUE");
        // Takes away the good file just stored, leaving only the set-aside copies that are counted
        // after the loop.
        engine::Files::remove(file);
    }
    // Each broken version is kept, none overwritten.
    EXPECT_EQ(engine::Files::list(folder.path(), "secrets.json.broken*").size(), 5u);
    EXPECT_EQ(modeOf(folder / "secrets.json.broken"), 0600u);

    // Cut off inside a value: the position is told, the value is not.
    engine::Files::writeAtomic(file, "{\n  \"saveKey\": \"OLDSECRET", engine::FileAccess::UserOnly);
    engine::LogCapture log;
    EXPECT_FALSE(SecretStore(file).get("saveKey"));
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, "line 2, column"));
    EXPECT_FALSE(log.contains("OLDSECRET"));
}

TEST(SecretStoreTest, AFileThatCannotBeReadIsAnErrorAndStays)
{
    engine::testing::TempFolder folder;
    const auto file = folder / SecretStore::kFileName;
    // A directory in the file's place makes reading fail even for root, whom permission bits would
    // not stop.
    std::filesystem::create_directory(file);
    engine::LogCapture log;
    EXPECT_THROW(static_cast<void>(SecretStore(file).get("saveKey")), engine::FileError);
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, file.string()));
    EXPECT_TRUE(std::filesystem::is_directory(file)) << "not moved aside";
}

} // namespace
