/*
 * Plays the game executable twice over one data folder and checks that the second run picks up
 * what the first left there. Each run goes through play(), which keeps the folder and seed fixed.
 * Between runs saved() opens the save itself: it reads the content's cipher settings, fetches the
 * key from the game's secret store, decrypts Data.json and parses it. The version helpers call
 * saved() afresh, so they show the state after the latest run. The second half of the test depends
 * on the first having run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "engine/data/SecretStore.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"
#include "game/foundation/data/cipher/SaveCipherSettings.h"
#include "game/foundation/data/io/LocalDataReaderJSON.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"
#include "tests/app/GameProcess.h"

namespace {

using ::testing::IsEmpty;

// Steps one character past each hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
int countOf(const std::string& text, const std::string& fragment)
{
    int count = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        ++count;
    }
    return count;
}

class GameDataAcrossRuns : public ::testing::Test {
protected:
    // The name picks the log file alone. Both runs share data_, and that sharing is what the test
    // is about.
    apptest::GameRun play(const std::string& name)
    {
        return apptest::runGame({"--headless", "--seconds", "2", "--seed", "4", "--data", data_.string()},
                                folder_ / (name + ".log"));
    }

    // The module "Data" as the game saved it, deciphered with the key it kept.
    std::shared_ptr<LocalSaveData> saved()
    {
        const SaveCipherSettings settings = SaveCipherSettings::read(GAME_CONTENT_DIR);
        const std::optional<std::string> key =
            engine::SecretStore(data_ / engine::SecretStore::kFileName).get(settings.keyName);
        // Throwing fails the test with this reason instead of dereferencing an empty optional
        // below.
        if (!key) {
            throw std::runtime_error("the game kept no save key");
        }
        // The cipher gets its own preferences and secrets files beside the data folder, so reading
        // the save leaves the game's files out of it.
        engine::Preferences scratch(folder_ / "scratch-preferences.json");
        const CriptoSaveLoad cipher({*key, settings.keyName}, folder_ / "scratch-secrets.json", scratch);
        const std::string text = engine::Files::readText(data_ / "Data.json");
        return LocalSaveDataJson::read(LocalDataReaderJSON::CutAfterLastBrace(cipher.Decrypt(text)));
    }
    // T follows from the list passed in, int or string here. The value is returned by copy because
    // the save it came from is a temporary that dies with the caller's expression.
    template <class T>
    T valueOf(const std::vector<std::shared_ptr<LocalData<T>>>& list, const std::string& fullLabel)
    {
        for (const auto& element : list) {
            if (element->m_fullLabel == fullLabel) {
                return element->m_storedValue;
            }
        }
        throw std::runtime_error("no " + fullLabel + " in the save");
    }
    int saveVersion() { return valueOf(saved()->serializedData.serializedStoredIntData, "saveVersion"); }
    std::string gameVersion()
    {
        return valueOf(saved()->serializedData.serializedStoredStringData, "gameVersion");
    }

    apptest::ScratchFolder folder_;
    // Initialised from folder_, so it has to stay declared after it.
    std::filesystem::path data_ = folder_ / "data";
};

TEST_F(GameDataAcrossRuns, ASecondRunReadsWhatTheFirstSaved)
{
    const apptest::GameRun first = play("first");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(countOf(first.output, "error: "), 0) << first.output;
    // The foundation runs: its logger writes the load and the two saves (under
    // the new key right after the load, then at quit).
    EXPECT_EQ(countOf(first.output, "Load data"), 1) << first.output;
    EXPECT_EQ(countOf(first.output, "Save data"), 2) << first.output;
    EXPECT_EQ(saveVersion(), 1);
    EXPECT_EQ(gameVersion(), "1.0");
    // Kept as the whole text of the secrets file, taken before the second run so the two can be
    // compared afterwards.
    const std::string key = engine::Files::readText(data_ / engine::SecretStore::kFileName);

    const apptest::GameRun second = play("second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(countOf(second.output, "error: "), 0) << second.output;
    EXPECT_EQ(countOf(second.output, "Save data"), 1) << "the key was found: only the save at quit";
    EXPECT_EQ(saveVersion(), 2) << "the second run counted on from what the first saved";
    EXPECT_EQ(engine::Files::readText(data_ / engine::SecretStore::kFileName), key);
    EXPECT_THAT(engine::Files::list(data_, "*.unreadable.*"), IsEmpty());
}

} // namespace
