/*
 * Runs the save pipeline end to end through the installed services, with each test playing one or
 * more runs of the program over a single data folder. Files and stored preferences are laid out
 * first; a process then starts, loads, binds the scene's listeners to their parameters and saves
 * or erases, and the next process shows what reached the disk. State is read from two sides: the
 * live parameter assets in the scene, and the save file after deciphering. Log counts add up over
 * the processes of a test until it clears them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"
#include "game/foundation/data/io/LocalDataReaderJSON.h"
#include "game/foundation/data/listener/TypedParameterDataSaverListeners.h"
#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/ILocalDataEraser.h"
#include "game/foundation/data/pipeline/ILocalDataLoader.h"
#include "game/foundation/data/pipeline/ILocalDataMerger.h"
#include "game/foundation/data/pipeline/ILocalDataSaver.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"
#include "tests/game/foundation/data/DataTestSupport.h"

namespace {

using ::testing::HasSubstr;

class PipelineTest : public datatest::DataTest {
protected:
    void putLegacySave()
    {
        std::filesystem::copy_file(datatest::fixtures() / "saves" / "legacy-Data.json", file("Data.json"));
    }

    // The record in a save file, deciphered with this run's key.
    std::shared_ptr<LocalSaveData> onDisk(const std::string& name)
    {
        // Deciphering leaves the block padding on the text, so whatever follows the last brace is
        // cut off before the JSON is parsed. It needs a running process, whose cipher holds the
        // key.
        const std::string text = engine::Files::readText(file(name));
        return LocalSaveDataJson::read(
            LocalDataReaderJSON::CutAfterLastBrace(runtime().service<CriptoSaveLoad>().Decrypt(text)));
    }

    template <class Listener>
    auto value(const std::string& objectName)
    {
        return sceneComponent<Listener>(objectName).parameterAsset->GetValue();
    }
    int coins() { return value<IntParameterDataSaverListener>("Coins"); }
    int saves() { return value<IntParameterDataSaverListener>("Saves"); }
    std::string name() { return value<StringParameterDataSaverListener>("Name"); }
    bool tutorial() { return value<BoolParameterDataSaverListener>("Tutorial"); }
    float volume() { return value<FloatParameterDataSaverListener>("Volume"); }
    // The count covers each line the shared logger still holds, also those of processes that have
    // ended.
    int logged(const std::string& line) { return datatest::testLogger()->count(line); }
};

// The lists are joined by type, in the order int, bool, long, string, float. An int thus comes
// before a string even if it was registered after it.
std::vector<std::string> fullLabels(const LocalSaveData& record)
{
    std::vector<std::string> labels;
    const auto add = [&](const auto& list) {
        for (const auto& element : list) {
            labels.push_back(element->m_fullLabel);
        }
    };
    add(record.serializedData.serializedStoredIntData);
    add(record.serializedData.serializedStoredBoolData);
    add(record.serializedData.serializedStoredLongData);
    add(record.serializedData.serializedStoredStringData);
    add(record.serializedData.serializedStoredFloatData);
    return labels;
}

// The stages build on each other and cannot be reordered: coins go from 120 to 500, and the volume
// from 0.25 to 0.75 to 0.5.
TEST_F(PipelineTest, TwoProcessesOverOneFolderConvertRekeyKeepMergeExportAndErase)
{
    // First process of an installation: no key, an old save.
    putLegacySave();
    // Started in separate steps so that both subscriptions are in place before the first frame, in
    // which the automatic save runs.
    launch();
    ASSERT_TRUE(runtime().start(0));
    std::vector<std::string> saveSteps;
    service<ILocalDataSaver>()->OnBeforeSaveEvent().subscribe([&] { saveSteps.push_back("before save"); });
    service<ILocalDataSaver>()->OnSaveEvent().subscribe([&] { saveSteps.push_back("save"); });
    frames(1);
    // Encrypted() tells whether the key was there before this run, not whether files are ciphered
    // now. With a key made in this run it is false, and the load is followed by a save that puts
    // the data under the new key.
    EXPECT_FALSE(runtime().service<CriptoSaveLoad>().Encrypted());
    EXPECT_EQ(keptKey().size(), 32u);
    EXPECT_EQ(logged("LOCAL SAVE : Save data"), 1) << "the load is followed at once by a regular save";
    EXPECT_EQ(saveSteps, (std::vector<std::string>{"before save", "save"}));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Info, "serialize data before save"));
    // The save holds every converted value, also those nothing asked for yet.
    EXPECT_EQ(fullLabels(*onDisk("Data.json")),
              (std::vector<std::string>{"wallet_coins", "tutorial_done", "firstPlay", "name", "volume"}));
    EXPECT_TRUE(engine::Files::exists(file("Extra.json")));
    EXPECT_EQ(runtime().preferences().getInt("DontCheckLegacyData"), 1);

    EXPECT_EQ(coins(), 120) << "bound inside the load notification, under its parent";
    EXPECT_EQ(name(), "Lis");
    EXPECT_TRUE(tutorial());
    EXPECT_FALSE(sceneComponent<FloatParameterDataSaverListener>("Volume").parameterAsset->parameterData())
        << "its 500 ms have not passed";
    // These frames take the clock past the delay. The 0.25 comes from the old save and was held
    // until the listener asked for it.
    frames(3);
    EXPECT_EQ(volume(), 0.25f);

    // A change of the volume saves every module (its sibling says so).
    sceneComponent<FloatParameterDataSaverListener>("Volume").parameterAsset->SetValue(0.75f, true);
    // With true as the second argument the change leads to a save at once, taking the count from 1
    // to 2. Where other tests pass false, the value reaches the disk only with a later save.
    EXPECT_EQ(logged("LOCAL SAVE : Save data"), 2);
    EXPECT_EQ(saves(), 1) << "the modifier ran before the write";
    EXPECT_EQ(fullLabels(*onDisk("Data.json")),
              (std::vector<std::string>{"wallet_coins", "saves", "tutorial_done", "name", "volume"}))
        << "the registry in registration order; the value nothing asked for is gone";
    const std::string saved = engine::Files::readText(file("Data.json"));
    endProcess();

    // Second process: the same key, the same values, no save on load.
    datatest::testLogger()->lines.clear();
    startProcess();
    // This time the key was found and not made, so the load has no reason to save and the file
    // stays byte for byte the same.
    EXPECT_TRUE(runtime().service<CriptoSaveLoad>().Encrypted());
    EXPECT_EQ(logged("LOCAL SAVE : Save data"), 0);
    EXPECT_EQ(engine::Files::readText(file("Data.json")), saved);
    frames(3);
    EXPECT_EQ(coins(), 120);
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(name(), "Lis");
    EXPECT_TRUE(tutorial());
    EXPECT_EQ(volume(), 0.75f);

    // Merge: parents take nested maps, values convert to their parameter's type.
    auto merger = service<ILocalDataMerger>();
    // The nested wallet object reaches the parameter with the full label wallet_coins. The number
    // 500.0 becomes the int 500, the text 0.5 a float and the number 7 a text, while a label
    // without a parameter raises no error.
    merger->MergeLocalData(engine::Json::parse(R"({"wallet": {"coins": 500.0}, "volume": "0.5", "name": 7,
                                                   "unknown": 1})"));
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(volume(), 0.5f);
    EXPECT_EQ(name(), "7");
    EXPECT_THROW(merger->MergeLocalData(engine::Json::parse(R"({"tutorial_done": 1})")),
                 std::invalid_argument)
        << "a bool takes only a bool";
    EXPECT_TRUE(tutorial());

    EXPECT_EQ(
        merger->UpdateLocalDataParametersAndGetDictionary(),
        engine::Json::parse(R"({"wallet": {"coins": 500}, "saves": 1, "name": "7", "tutorial_done": true,
                                      "volume": 0.5})"))
        << "the first module only";

    // Erase: the files go, the values stay in memory, and the quit writes nothing back.
    auto saver = service<ILocalDataSaver>();
    // Saving at quit is allowed first; otherwise a quit that writes nothing would prove nothing
    // about the erase.
    saver->SetServiceState(true);
    int erased = 0;
    service<ILocalDataEraser>()->OnErase().subscribe([&] { ++erased; });
    // The result is no sign of success or failure: it is false although both files are gone and
    // the event has fired.
    EXPECT_FALSE(service<ILocalDataEraser>()->EraseLocalData()) << "always false";
    EXPECT_EQ(erased, 1);
    EXPECT_FALSE(engine::Files::exists(file("Data.json")));
    EXPECT_FALSE(engine::Files::exists(file("Extra.json")));
    EXPECT_EQ(coins(), 500);
    endProcess();
    EXPECT_FALSE(engine::Files::exists(file("Data.json")));
}

// One running count of saves spans the processes: 1 for the new key, still 1 after a quit without
// permission, 2 after a quit with it.
TEST_F(PipelineTest, TheSaverSavesOnDisableOnlyWhenAllowed)
{
    startProcess();
    EXPECT_EQ(logged("LOCAL SAVE : Save data"), 1) << "the first process saves under its new key";
    endProcess();
    EXPECT_EQ(logged("LOCAL SAVE : Save data"), 1) << "not allowed until SetServiceState(true)";
    startProcess();
    service<ILocalDataSaver>()->SetServiceState(true);
    sceneComponent<IntParameterDataSaverListener>("Coins").parameterAsset->SetValue(9, false);
    endProcess();
    EXPECT_EQ(logged("LOCAL SAVE : Save data"), 2) << "saved at quit";
    startProcess();
    EXPECT_EQ(coins(), 9);
}

TEST_F(PipelineTest, AKeyInStoredPreferencesMovesAndItsFilesStillLoad)
{
    const std::string oldKey = "QWERTYUIOPASDFGHJKLZXCVBNMabcdef";
    {
        // The block ends these objects before the process starts, so that two Preferences objects
        // do not work on the same file at once.
        engine::Preferences preferences(file("preferences.json"));
        // The process looks its key up under exactly this name, so it has to match the cipher
        // settings of the test runtime.
        preferences.setString("TestSaveKeyName00000000000000000", oldKey);
        preferences.setInt("DontCheckLegacyData", 1);
        LocalSaveData record("Data");
        auto coins = LocalData<int>::Create("wallet_coins", 33, nullptr);
        coins->m_fullLabel = "wallet_coins";
        record.serializedData.serializedStoredIntData.push_back(coins);
        // This cipher is never initialised and therefore works with its default key, the first
        // setting, which is oldKey here.
        const CriptoSaveLoad cipher({oldKey, "unused"}, file("unused.json"), preferences);
        engine::Files::writeAtomic(file("Data.json"), cipher.Encrypt(LocalSaveDataJson::write(record)));
    }
    startProcess();
    EXPECT_TRUE(runtime().service<CriptoSaveLoad>().Encrypted());
    EXPECT_EQ(keptKey(), oldKey);
    EXPECT_FALSE(runtime().preferences().hasKey("TestSaveKeyName00000000000000000"));
    EXPECT_EQ(coins(), 33);
    EXPECT_EQ(logged("LOCAL SAVE : Save data"), 0);
}

TEST_F(PipelineTest, ABrokenFileIsReportedByNameAndTheOtherModulesAndListenersCarryOn)
{
    engine::Files::writeAtomic(file("Data.json"), "{ not a save }");
    LocalSaveData extra("Extra");
    auto bonus = LocalData<int>::Create("bonus", 4, nullptr);
    bonus->m_fullLabel = "bonus";
    extra.serializedData.serializedStoredIntData.push_back(bonus);
    engine::Files::writeAtomic(file("Extra.json"), LocalSaveDataJson::write(extra));

    startProcess();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, file("Data.json").string()));
    EXPECT_EQ(engine::Files::readText(file("Data.json.unreadable.1")), "{ not a save }") << "nothing lost";
    EXPECT_EQ(coins(), 0) << "bound, with its listener's default";
    const auto records = service<ILocalDataModuleManager>()->SaveDatas();
    ASSERT_EQ(records.size(), 2u);
    // Nothing in the scene asks for bonus, so it is found among the loaded values, and the save
    // after the load must write it from there.
    EXPECT_EQ(records[1]->serializedData.storedDataFromDeserialization.size(), 1u)
        << "the other module loaded";
    EXPECT_EQ(fullLabels(*onDisk("Extra.json")), (std::vector<std::string>{"bonus"}))
        << "and was rewritten with its value under the new key";
}

// A name read from a file becomes part of a path, so it is taken over only if it can be a file
// name. The first module keeps Data, while the second goes on as Renamed and saves under that
// name.
TEST_F(PipelineTest, ModuleNamesFromFilesBecomeFileNamesOnlyWhenSafe)
{
    engine::Preferences(file("preferences.json")).setInt("DontCheckLegacyData", 1);
    engine::Files::writeAtomic(file("Data.json"), LocalSaveDataJson::write(LocalSaveData("../../escaped")));
    engine::Files::writeAtomic(file("Extra.json"), LocalSaveDataJson::write(LocalSaveData("Renamed")));
    startProcess();
    const auto records = service<ILocalDataModuleManager>()->SaveDatas();
    EXPECT_EQ(records[0]->saveDataModuleName, "Data");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "\"../../escaped\", which cannot be a file name"));
    EXPECT_EQ(records[1]->saveDataModuleName, "Renamed") << "a safe name from the file is the module's now";
    EXPECT_TRUE(engine::Files::exists(file("Renamed.json")));
    EXPECT_FALSE(engine::Files::exists(dataFolder().parent_path().parent_path() / "escaped.json"));
}

// With no initialisation in scene 2, the explicit save must initialise and load before it writes,
// or the values of the old save would be missing from the new file. The load meets a new key,
// which normally leads to a save of its own; here that must not start a second one.
TEST_F(PipelineTest, ASaveBeforeInitialisationLoadsOnceWritesTheLoadedValuesAndEnds)
{
    putLegacySave();
    startProcess("json", 2);
    EXPECT_EQ(logged("LOCAL SAVE : Load data"), 0) << "nothing initialises in this scene";
    auto saver = service<ILocalDataSaver>();
    saver->SaveLocalData();
    EXPECT_EQ(logged("LOCAL SAVE : Initialize data"), 1);
    EXPECT_EQ(logged("LOCAL SAVE : Load data"), 1);
    EXPECT_EQ(logged("LOCAL SAVE : Save data"), 1)
        << "the new key's save is the running one, with no save inside the save";
    EXPECT_EQ(coins(), 120);
    EXPECT_EQ(fullLabels(*onDisk("Data.json")),
              (std::vector<std::string>{"wallet_coins", "tutorial_done", "firstPlay", "name", "volume"}))
        << "the bound value, then the loaded ones nothing asked for, kept under the new key";

    saver->SaveLocalData();
    EXPECT_EQ(logged("LOCAL SAVE : Load data"), 1) << "a later save does not load again";
    sceneComponent<IntParameterDataSaverListener>("Coins").parameterAsset->SetValue(121, false);
    saver->SaveLocalData();
    // Coins comes first in the int list, hence index 0; at() throws if the list is empty.
    EXPECT_EQ(onDisk("Data.json")->serializedData.serializedStoredIntData.at(0)->m_storedValue, 121);
}

TEST_F(PipelineTest, TheBinaryBackEndKeepsTheTreeAcrossProcesses)
{
    startProcess("binary");
    sceneComponent<IntParameterDataSaverListener>("Coins").parameterAsset->SetValue(64, false);
    service<ILocalDataSaver>()->SaveLocalData();
    EXPECT_TRUE(engine::Files::exists(file("Data.brimwold")));
    endProcess();

    startProcess("binary");
    EXPECT_EQ(coins(), 64);
    EXPECT_TRUE(service<ILocalDataModuleManager>()->SaveDatas()[0]->storedData.contains("wallet"))
        << "the binary record brings its registry with it";
}

} // namespace
