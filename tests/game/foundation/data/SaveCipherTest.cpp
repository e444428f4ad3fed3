/*
 * Checks the save cipher alone, over a temporary folder that holds its secret store and the stored
 * preferences. A cipher works with the default key from its settings until Initialize() finds a
 * key in protected storage, moves one there from the preferences, or makes a new one. Further
 * cipher objects over the same folder play later runs of the program. Deciphering hands back text
 * that still carries its padding, so a caller that wants JSON has to cut it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/crypto/CryptoError.h"
#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "engine/data/SecretStore.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"
#include "game/foundation/data/io/LocalDataReaderJSON.h"

namespace {

constexpr const char* kKeyName = "SaveKeyName";

class SaveCipherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side apart, and the counter separates
        // the tests within one program.
        folder_ = std::filesystem::temp_directory_path() /
                  ("save-cipher-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(folder_);
        preferences_ = std::make_unique<engine::Preferences>(folder_ / "preferences.json");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Each call builds a new, uninitialised cipher over the same files, so it starts with the
    // default key even after another one was set up.
    CriptoSaveLoad cipher() { return CriptoSaveLoad(settings(), secretsFile(), *preferences_); }
    static SaveCipherSettings settings() { return {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", kKeyName}; }
    std::filesystem::path secretsFile() const { return folder_ / engine::SecretStore::kFileName; }
    // A new store is opened for each look, so the answer comes from the file and not from a
    // cipher's memory.
    std::optional<std::string> kept() const { return engine::SecretStore(secretsFile()).get(kKeyName); }

    static inline int counter_ = 0;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> preferences_;
};

TEST_F(SaveCipherTest, TheDefaultKeyCiphersUntilSetUpWithAKnownAnswer)
{
    CriptoSaveLoad fresh = cipher();
    EXPECT_FALSE(fresh.Encrypted());
    EXPECT_EQ(fresh.Encrypt("{\"a\":1}"), "E+M6KeV+RFve2/7nrGniAg==");
    EXPECT_EQ(fresh.EncryptString("{\"a\":1}"), fresh.Encrypt("{\"a\":1}")) << "no per-call randomness";
    // The empty text is one block of padding, and deciphering keeps it.
    EXPECT_EQ(fresh.Encrypt(""), "+fxsv0c0uClu1fjaK7DKqA==");
    EXPECT_EQ(fresh.Decrypt("+fxsv0c0uClu1fjaK7DKqA=="), std::string(16, '\x10'));
    // Padding is added even to a full block: 16 bytes become 32, and Base64 turns 32 bytes into 44
    // characters.
    EXPECT_EQ(fresh.Encrypt(std::string(16, 'x')).size(), 44u) << "16 bytes take two blocks";
    // Four bytes of text leave 12 to fill, and each padding byte holds that number, 0x0c.
    EXPECT_EQ(fresh.Decrypt(fresh.Encrypt("text")), "text" + std::string(12, '\x0c'));
}

TEST_F(SaveCipherTest, DecipheringFailuresGiveTheInputBackWithAnErrorLine)
{
    CriptoSaveLoad fresh = cipher();
    engine::LogCapture log;
    // Three characters are no complete Base64 text, so the error is logged and the input comes
    // back as it was.
    EXPECT_EQ(fresh.Decrypt("abc"), "abc");
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, "Error Decrypt Base64"));
    EXPECT_EQ(fresh.Decrypt("{\"plain\": 1}\n"), "{\"plain\": 1}\n");
    EXPECT_EQ(fresh.Decrypt("AAAA"), "AAAA") << "three bytes are no whole block";

    log.clear();
    EXPECT_EQ(fresh.DecryptString("", "fallback"), "fallback");
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(SaveCipherTest, TheFirstRunMakesAKeyInProtectedStorageAndLaterRunsFindIt)
{
    CriptoSaveLoad first = cipher();
    first.Initialize();
    EXPECT_FALSE(first.Encrypted()) << "a key made in this run";
    const std::optional<std::string> key = kept();
    ASSERT_TRUE(key);
    ASSERT_EQ(key->size(), 32u);
    // A to Z gives 26 letters and a to f six more, which makes the 32 allowed here.
    for (const char c : *key) {
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'f')) << "only the first 32 letters: " << c;
    }
    struct stat status {};
    ASSERT_EQ(::stat(secretsFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_FALSE(preferences_->hasKey(kKeyName)) << "never in stored preferences";

    const std::string ciphered = first.Encrypt("{\"coins\": 5}");
    EXPECT_NE(ciphered, cipher().Encrypt("{\"coins\": 5}")) << "not the default key any more";

    CriptoSaveLoad second = cipher();
    second.Initialize();
    EXPECT_TRUE(second.Encrypted());
    EXPECT_EQ(LocalDataReaderJSON::CutAfterLastBrace(second.Decrypt(ciphered)), "{\"coins\": 5}");
    EXPECT_EQ(kept(), key);
}

TEST_F(SaveCipherTest, AKeyLeftInStoredPreferencesMovesToProtectedStorage)
{
    const std::string oldKey = "QWERTYUIOPASDFGHJKLZXCVBNMabcdef";
    preferences_->setString(kKeyName, oldKey);
    engine::LogCapture log;
    CriptoSaveLoad migrated = cipher();
    migrated.Initialize();
    EXPECT_TRUE(migrated.Encrypted()) << "the files are already ciphered under it";
    EXPECT_EQ(kept(), oldKey);
    EXPECT_FALSE(preferences_->hasKey(kKeyName));
    EXPECT_FALSE(engine::Preferences(folder_ / "preferences.json").hasKey(kKeyName))
        << "gone from the file too";
    EXPECT_FALSE(log.contains(oldKey)) << "a key is never logged";
    // The second cipher is never initialised and has oldKey as its default key, so equal output
    // shows that the moved key is in use.
    EXPECT_EQ(migrated.Encrypt("x"),
              CriptoSaveLoad({oldKey, "other"}, folder_ / "none.json", *preferences_).Encrypt("x"));
}

TEST_F(SaveCipherTest, AnUnusableKeptKeyIsReplacedAndAnUnreadableStoreStopsTheCipher)
{
    // Five characters are not a usable key length, so the kept value is replaced, and the new key
    // counts as made in this run.
    engine::SecretStore(secretsFile()).set(kKeyName, "short");
    CriptoSaveLoad replaced = cipher();
    engine::LogCapture log;
    replaced.Initialize();
    EXPECT_FALSE(replaced.Encrypted());
    EXPECT_EQ(kept()->size(), 32u);
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, "unusable length"));

    // A store that cannot be read: the cipher must not carry on with a key it
    // would lose, so nothing is ciphered or deciphered.
    std::filesystem::remove(secretsFile());
    // A directory under the store's name makes reading it fail, which is not the same as a store
    // that is absent: that would simply lead to a new key.
    std::filesystem::create_directory(secretsFile());
    CriptoSaveLoad stopped = cipher();
    EXPECT_THROW(stopped.Initialize(), engine::FileError);
    EXPECT_FALSE(stopped.Usable());
    EXPECT_THROW(static_cast<void>(stopped.Encrypt("x")), engine::CryptoError);
}

} // namespace
