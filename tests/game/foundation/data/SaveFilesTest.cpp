/*
 * Tests the readers, writers and removers of each storage form one by one, without the modules and
 * listeners above them. open() starts a process with the chosen back-end and subscribes to its
 * events, which collect as words in a shared list; take() returns them as one line and empties the
 * list, so each expectation covers only what happened since the last call. Most tests write a
 * record or a damaged text, load it and look at the result, the events, the log and the files.
 * What cannot be read is moved aside under a numbered name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"
#include "game/foundation/data/io/ILocalDataIOReader.h"
#include "game/foundation/data/io/ILocalDataIORemover.h"
#include "game/foundation/data/io/ILocalDataIOWriter.h"
#include "game/foundation/data/io/LocalDataReaderDummy.h"
#include "game/foundation/data/io/LocalDataReaderJSON.h"
#include "game/foundation/data/io/LocalDataRemoverDummy.h"
#include "game/foundation/data/io/LocalDataWriterDummy.h"
#include "game/foundation/data/io/LocalDataWriterJson.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"
#include "tests/game/foundation/data/DataTestSupport.h"

namespace {

using ::testing::HasSubstr;

// The list is filled directly, without a module to register the parameter, so the full label is
// set by hand.
std::shared_ptr<LocalSaveData> recordWith(const std::string& name, int coins)
{
    auto record = std::make_shared<LocalSaveData>(name);
    auto parameter = LocalData<int>::Create("coins", coins, nullptr);
    parameter->m_fullLabel = "coins";
    record->serializedData.serializedStoredIntData.push_back(parameter);
    return record;
}

// Expects a record with an int in it: a null record must be ruled out before the call, and at()
// throws on an empty list.
int coinsOf(const std::shared_ptr<LocalSaveData>& record)
{
    return record->serializedData.serializedStoredIntData.at(0)->m_storedValue;
}

// The back-ends of one kind, made by the fixture's context in an empty scene.
class SaveFilesTest : public datatest::DataTest {
protected:
    // Must come first in a test, because the three services exist only once the process has
    // started. Events from before the subscriptions are not in the list.
    void open(const std::string& backEnd = "json")
    {
        startProcess(backEnd, 1);
        reader = service<ILocalDataIOReader>();
        writer = service<ILocalDataIOWriter>();
        remover = service<ILocalDataIORemover>();
        reader->OnLoadDataCompleted().subscribe([this] { events.push_back("completed"); });
        reader->OnLoadDataFailed().subscribe([this] { events.push_back("failed"); });
        writer->OnIsDirty().subscribe([this](bool dirty) { events.push_back(dirty ? "dirty" : "clean"); });
        writer->OnSaveDataCompleted().subscribe([this] { events.push_back("saved"); });
    }
    // Joins the events in the order they came, for example "dirty saved", and clears them for the
    // next check.
    std::string take()
    {
        std::string joined;
        for (const std::string& event : events) {
            joined += (joined.empty() ? "" : " ") + event;
        }
        events.clear();
        return joined;
    }
    // Returns the raw text as stored, still ciphered where the back-end ciphers.
    std::string onDisk(const std::string& name) { return engine::Files::readText(file(name)); }

    std::shared_ptr<ILocalDataIOReader> reader;
    std::shared_ptr<ILocalDataIOWriter> writer;
    std::shared_ptr<ILocalDataIORemover> remover;
    std::vector<std::string> events;
};

TEST_F(SaveFilesTest, JsonFilesAreCipheredOneLineAndReportWhetherTheyChanged)
{
    open();
    writer->Save(*recordWith("Data", 5), "Data");
    EXPECT_EQ(take(), "dirty saved") << "the first save of a run is dirty";
    const std::string ciphered = onDisk("Data.json");
    EXPECT_EQ(ciphered.find('\n'), std::string::npos);
    // Base64 uses neither braces nor line breaks, so finding one would mean plain JSON had reached
    // the file.
    EXPECT_EQ(ciphered.find('{'), std::string::npos);
    EXPECT_EQ(runtime().preferences().getInt("DontCheckLegacyData"), 1);

    writer->Save(*recordWith("Data", 5), "Data");
    EXPECT_EQ(take(), "clean saved") << "an unchanged record ciphers to the same text, and is still written";

    // One writer compares with its previous text, whatever module that was.
    writer->Save(*recordWith("Extra", 5), "Extra");
    // This record equals the first one, yet it is dirty: the text saved just before was that of
    // Extra, which differs in the module name.
    writer->Save(*recordWith("Data", 5), "Data");
    EXPECT_EQ(take(), "dirty saved dirty saved");

    EXPECT_EQ(coinsOf(reader->Load("Data")), 5);
    EXPECT_EQ(take(), "completed");
    // A missing file is reported through the failed event and a null record, not through an
    // exception.
    EXPECT_EQ(reader->Load("Missing"), nullptr);
    EXPECT_EQ(take(), "failed");
}

TEST_F(SaveFilesTest, PlainAndPaddedTextsLoadThroughTheCipheringReader)
{
    open();
    const std::string json = LocalSaveDataJson::write(*recordWith("Data", 9));
    const auto& cipher = runtime().service<CriptoSaveLoad>();
    struct Case {
        std::string text;
        bool cipherError;
    };
    // Plain JSON is no Base64, so the cipher logs an error and hands the text back, and the reader
    // can still parse it. Ciphered text brings no error, even with line breaks after the last
    // brace, since the tail is cut off.
    const Case cases[] = {
        {json + "\n", true},
        {cipher.Encrypt(json), false},
        {cipher.Encrypt(json + "\n\n"), false},
    };
    for (const Case& c : cases) {
        engine::Files::writeAtomic(file("Data.json"), c.text);
        log_.clear();
        const auto loaded = reader->Load("Data");
        ASSERT_TRUE(loaded) << c.text;
        EXPECT_EQ(coinsOf(loaded), 9);
        EXPECT_EQ(log_.containsAt(engine::LogLevel::Error, "Error Decrypt "), c.cipherError);
    }
}

TEST_F(SaveFilesTest, AnEmptyFileLoadsAsNothingQuietlyAndStays)
{
    open();
    runtime().preferences().setInt("DontCheckLegacyData", 1);
    engine::Files::writeAtomic(file("Data.json"), "");
    log_.clear();
    // Null with a completed event means there was nothing to load. A caller that looks only at the
    // pointer cannot tell this from a failure.
    EXPECT_EQ(reader->Load("Data"), nullptr);
    EXPECT_EQ(take(), "completed");
    EXPECT_EQ(log_.count(engine::LogLevel::Error) + log_.count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(engine::Files::exists(file("Data.json")));

    // Before the installation's first save it is an old save without values.
    runtime().preferences().deleteKey("DontCheckLegacyData");
    const auto converted = reader->Load("Data");
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->saveDataModuleName, "Data");
    EXPECT_TRUE(converted->serializedData.serializedStoredIntData.empty());
}

TEST_F(SaveFilesTest, AnUnreadableFileIsMovedAsideNamedAndNeverWrittenOver)
{
    open();
    // A well-formed ciphertext under a foreign key: the cipher is not initialised, so it uses the
    // default key given here. Deciphering it with the process's key cannot give a record.
    const std::string wrongKey =
        CriptoSaveLoad({"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "n"}, file("other.json"), runtime().preferences())
            .Encrypt(LocalSaveDataJson::write(*recordWith("Data", 1)));
    std::string deep;
    // Builds an object nested 100000 levels deep, a depth the reader has to refuse without running
    // out of stack.
    for (int i = 0; i < 100000; ++i) {
        deep += "{\"a\":";
    }
    deep += "1" + std::string(100000, '}');
    // Valid JSON is no save either unless it is a record of the current or the old form.
    const std::string broken[] = {
        "{\"saveDataModuleName\": ",
        wrongKey,
        "{\"serializedData\": 5}",
        "{}",
        "{\"x\":1}",
        R"({"saveDataModuleName": "Data", "serializedDta": {"serializedStoredIntData": []}})",
        deep};
    // The number runs on through both passes. Each of the seven texts takes the next free one, so
    // the first pass ends at 7 and the second at 14, and no earlier copy is replaced.
    int number = 0;
    // Goes through the texts once before the installation's first save and once after it, because
    // an unmarked installation also accepts the old form of a save.
    for (const bool marked : {false, true}) {
        if (marked) {
            runtime().preferences().setInt("DontCheckLegacyData", 1);
        }
        for (const std::string& text : broken) {
            engine::Files::writeAtomic(file("Data.json"), text);
            log_.clear();
            EXPECT_EQ(reader->Load("Data"), nullptr) << text.substr(0, 80);
            const std::string aside = "Data.json.unreadable." + std::to_string(++number);
            EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, file("Data.json").string()))
                << text.substr(0, 80);
            EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, aside));
            EXPECT_EQ(onDisk(aside), text) << "kept as it was";
            EXPECT_FALSE(engine::Files::exists(file("Data.json")));
        }
    }
    writer->Save(*recordWith("Data", 2), "Data");
    EXPECT_EQ(onDisk("Data.json.unreadable.1"), broken[0]) << "a save does not touch what was moved aside";
    // "{}" is the fourth text of the first pass, so it carries number 4.
    EXPECT_EQ(onDisk("Data.json.unreadable.4"), "{}");
}

TEST_F(SaveFilesTest, EraseRemovesOnlyWhatIsThereAndKeepsTheMarker)
{
    open();
    EXPECT_FALSE(remover->Erase("Data"));
    writer->Save(*recordWith("Data", 1), "Data");
    EXPECT_TRUE(remover->Erase("Data"));
    EXPECT_FALSE(engine::Files::exists(file("Data.json")));
    // The marker has to outlive the files. Without it, an empty file would be taken for an old
    // save again.
    EXPECT_TRUE(runtime().preferences().hasKey("DontCheckLegacyData"));
}

TEST_F(SaveFilesTest, AModuleNameThatIsNoFileNameIsRefused)
{
    open();
    // Covers a step out of the folder, a separator, an empty name, 65 characters and a space.
    // Saving and loading must both refuse, since each builds a path from the name.
    for (const std::string& name :
         std::vector<std::string>{"../outside", "a/b", "", std::string(65, 'a'), "spa ce"}) {
        EXPECT_THROW(writer->Save(*recordWith(name, 1), name), std::invalid_argument) << name;
        EXPECT_THROW(static_cast<void>(reader->Load(name)), std::invalid_argument) << name;
    }
    EXPECT_FALSE(engine::Files::exists(dataFolder().parent_path() / "outside.json"));
}

TEST_F(SaveFilesTest, BinaryFilesRoundTripAndABrokenOneIsMovedAside)
{
    open("binary");
    writer->Save(*recordWith("Data", 12), "Data");
    EXPECT_EQ(take(), "saved") << "no dirty report";
    EXPECT_TRUE(engine::Files::exists(file("Data.brimwold")));
    // Only the JSON writer is seen to set this marker; a binary save leaves it unset.
    EXPECT_FALSE(runtime().preferences().hasKey("DontCheckLegacyData"));
    EXPECT_EQ(coinsOf(reader->Load("Data")), 12);
    EXPECT_EQ(take(), "completed");

    // Keeps just the first ten bytes, so the reader runs out of data and must treat the file as
    // broken. Unlike the empty JSON file, this is reported as failed.
    engine::Files::writeAtomic(file("Data.brimwold"), onDisk("Data.brimwold").substr(0, 10));
    EXPECT_EQ(reader->Load("Data"), nullptr);
    EXPECT_EQ(take(), "failed");
    EXPECT_TRUE(engine::Files::exists(file("Data.brimwold.unreadable.1")));
}

// Here the completed event says only that the text was fetched. A record that fails to parse
// therefore still reports completion, and the null result is the sign that nothing was loaded. The
// bad text moves to a numbered key, which frees the original one.
TEST_F(SaveFilesTest, PreferenceRecordsAreUncipheredAndReportCompletionBeforeParsing)
{
    open("prefs");
    writer->Save(*recordWith("Data", 3), "Data");
    EXPECT_THAT(runtime().preferences().getString("Data"), HasSubstr("\"m_storedValue\": 3"));
    EXPECT_EQ(coinsOf(reader->Load("Data")), 3);
    EXPECT_EQ(take(), "saved completed");

    runtime().preferences().setString("Data", "not a record");
    EXPECT_EQ(reader->Load("Data"), nullptr);
    EXPECT_EQ(take(), "completed");
    EXPECT_EQ(runtime().preferences().getString("Data.unreadable.1"), "not a record");
    EXPECT_FALSE(runtime().preferences().hasKey("Data"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "'Data'"));
}

TEST_F(SaveFilesTest, TheDummiesStoreNothingAndSaySo)
{
    open();
    LocalDataReaderDummy dummyReader;
    LocalDataWriterDummy dummyWriter;
    LocalDataRemoverDummy dummyRemover;
    log_.clear();
    EXPECT_EQ(dummyReader.Load("Data"), nullptr);
    dummyWriter.Save(*recordWith("Data", 1), "Data");
    EXPECT_FALSE(dummyRemover.Erase("Data"));
    // The whole list of errors is compared, so each dummy must log exactly one line, in the order
    // of the calls, and nothing else may log an error.
    EXPECT_EQ(log_.messages(engine::LogLevel::Error),
              (std::vector<std::string>{"LocalDataReaderDummy, no se est\xEF\xBF\xBD cargando nada",
                                        "DummySaver, no se est\xEF\xBF\xBD guardando nada",
                                        "LocalDataRemoverDummy, no se est\xEF\xBF\xBD eliminando nada"}));
    EXPECT_FALSE(engine::Files::exists(file("Data.json")));
}

} // namespace
