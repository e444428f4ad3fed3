/*
 * Covers the way from a module's tree of parameters to its typed value lists, and from there to
 * JSON or binary text and back. A module registers parameters, the serializer walks the tree into
 * five lists, and a format class writes the record; reading reverses this, and loaded values wait
 * until a module asks for them by label and type. The JSON form brings back only the lists, while
 * the binary form also restores the tree and the nodes it shares with them. Both readers report
 * malformed input through the same exception type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "game/foundation/data/model/LocalDataModule.h"
#include "game/foundation/data/serializer/LocalDataSerializer.h"
#include "game/foundation/data/serializer/LocalSaveDataBinary.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

namespace {

using ::testing::HasSubstr;

// Joins the lists in a fixed type order, so an expected result is sorted by type first and by walk
// order within each type.
std::vector<std::string> fullLabels(const LocalSaveDataSerialized& data)
{
    std::vector<std::string> labels;
    const auto add = [&](const auto& list) {
        for (const auto& element : list) {
            labels.push_back(element->m_fullLabel);
        }
    };
    add(data.serializedStoredIntData);
    add(data.serializedStoredBoolData);
    add(data.serializedStoredLongData);
    add(data.serializedStoredStringData);
    add(data.serializedStoredFloatData);
    return labels;
}

// Saves a module through the serializer and the JSON form, then loads it
// into a fresh module, as one save and the next run's load do.
struct SaveAndLoad {
    // Works on the first record only, so the module needs at least one. Serializing comes before
    // writing, because the text is made from the lists and not from the tree; deserializing comes
    // before SetSaveDatas(), so that the next module can find the loaded values. The record
    // returned is the one the next module holds.
    std::shared_ptr<LocalSaveData> save(LocalDataModule& from)
    {
        LocalSaveData& record = *from.SaveDatas().front();
        serializer.SerializeData(record.storedData, record.serializedData);
        text = LocalSaveDataJson::write(record);
        auto loaded = LocalSaveDataJson::read(text);
        serializer.DeserializeData(loaded->serializedData);
        next.SetSaveDatas({loaded});
        return loaded;
    }

    LocalDataSerializer serializer;
    LocalDataModule next;
    std::string text;
};

// The full label joins the labels of the parents and adds one underscore before the parameter's
// own: deep under n under p gives pn_deep. The walk meets t before b, but bools are listed before
// strings, so p_b comes first. The parameter named plain has no type and appears in no list.
TEST(LocalDataSerializationTest, ListsFollowRegistrationOrderWithParentsDepthFirst)
{
    LocalDataModule module;
    module.SetSaveDatas({std::make_shared<LocalSaveData>("Data")});
    module.GetData("a", 1, nullptr);
    const auto p = module.GetParentData("p", nullptr);
    module.GetData("t", "text", p);
    module.GetData("b", true, p);
    const auto n = module.GetParentData("n", p);
    module.GetData("deep", std::int64_t{5}, n);
    module.GetData("f", 0.5f, nullptr);
    module.GetData("plain", nullptr);

    LocalDataSerializer serializer;
    LocalSaveData& record = *module.SaveDatas().front();
    int before = 0;
    int after = 0;
    serializer.OnBeforeSerialize().subscribe([&] { ++before; });
    serializer.OnSerialize().subscribe([&] { ++after; });
    serializer.SerializeData(record.storedData, record.serializedData);
    // A second pass over the same record must replace the lists and not add to them; otherwise
    // every label would appear twice.
    serializer.SerializeData(record.storedData, record.serializedData);
    EXPECT_EQ(fullLabels(record.serializedData),
              (std::vector<std::string>{"a", "p_b", "pn_deep", "p_t", "f"}))
        << "by type list, each in walk order, no duplicates after a second pass";
    // The parameter is already registered, so GetData() returns it and the default 0 has no
    // effect. Comparing pointers shows that the list holds no copy.
    EXPECT_EQ(record.serializedData.serializedStoredIntData.front(), module.GetData("a", 0, nullptr))
        << "the lists hold the live parameters";
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
}

TEST(LocalDataSerializationTest, TheJsonFormHasTheSaveFilesMembersInOrder)
{
    LocalSaveData empty("Data");
    const engine::Json json = engine::Json::parse(LocalSaveDataJson::write(empty));
    // All five lists are written even when they are empty, and the comparison as text also fixes
    // the order of the members.
    EXPECT_EQ(json.dump(), R"({"saveDataModuleName":"Data","serializedData":{"serializedStoredIntData":[],)"
                           R"("serializedStoredBoolData":[],"serializedStoredLongData":[],)"
                           R"("serializedStoredStringData":[],"serializedStoredFloatData":[]}})");

    LocalDataModule module;
    module.SetSaveDatas({std::make_shared<LocalSaveData>("Data")});
    module.GetData("empty", "", nullptr);
    module.GetData("volume", 0.1f, module.GetParentData("audio", nullptr));
    SaveAndLoad run;
    run.save(module);
    EXPECT_THAT(run.text, HasSubstr(R"("label": "volume",)"));
    EXPECT_THAT(run.text, HasSubstr(R"("prefix": "audio_",)"));
    EXPECT_THAT(run.text, HasSubstr(R"("m_fullLabel": "audio_volume",)"));
    // The nearest float to 0.1 would print as 0.10000000149 if it were widened to double first.
    EXPECT_THAT(run.text, HasSubstr(R"("m_storedValue": 0.1)")) << "the float's shortest text";
    // The default x is given to tell a stored empty text from a missing one.
    EXPECT_EQ(run.next.GetData("empty", "x", nullptr)->Content(), "") << "an empty text stays empty";
}

TEST(LocalDataSerializationTest, ValuesRoundTripAndLabelsNotSharedFollowTheRules)
{
    LocalDataModule module;
    module.SetSaveDatas({std::make_shared<LocalSaveData>("Data")});
    const auto wallet = module.GetParentData("wallet", nullptr);
    module.GetData("coins", 120, wallet);
    // Two to the power of 40 does not fit into 32 bits, so a value cut down to int on the way
    // would show.
    module.GetData("big", std::int64_t{1} << 40, nullptr);
    module.GetData("x", 5, nullptr);
    // JSON has no number for NaN, so this value passes only if writer and reader agree on how to
    // represent it.
    module.GetData("nan", std::nanf(""), nullptr);
    module.GetData("unused", true, nullptr);

    SaveAndLoad run;
    run.save(module);
    EXPECT_EQ(run.next.GetData("coins", 0, run.next.GetParentData("wallet", nullptr))->Content(), 120);
    EXPECT_EQ(run.next.GetData("big", std::int64_t{0}, nullptr)->Content(), std::int64_t{1} << 40);
    EXPECT_TRUE(std::isnan(run.next.GetData("nan", 0.0f, nullptr)->Content()));
    // Asked for as another type: the default, and the next save writes x as a float only.
    EXPECT_EQ(run.next.GetData("x", 2.5f, nullptr)->Content(), 2.5f);

    // The second save starts from what the first load's module was asked for. The bool named
    // unused was not, so it drops out, while x moves behind nan in the float list.
    SaveAndLoad again;
    again.save(run.next);
    EXPECT_EQ(fullLabels(again.next.SaveDatas().front()->serializedData),
              (std::vector<std::string>{"wallet_coins", "big", "nan", "x"}))
        << "the entry nobody asked for is gone; x moved to the float list";
    EXPECT_EQ(again.next.GetData("x", 0.0f, nullptr)->Content(), 2.5f);
}

// A parameter named p_t and a parameter t under the parent p end up with the same full label. The
// module accepts both, so the clash shows only when the lists are loaded; the first entry, with
// value 1, wins.
TEST(LocalDataSerializationTest, ARepeatedFullLabelKeepsTheFirstValueWithAWarning)
{
    LocalDataModule module;
    module.SetSaveDatas({std::make_shared<LocalSaveData>("Data")});
    module.GetData("p_t", 1, nullptr);
    module.GetData("t", 2, module.GetParentData("p", nullptr));
    engine::LogCapture log;
    SaveAndLoad run;
    run.save(module);
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, "<p_t> more than once"));
    EXPECT_EQ(run.next.GetData("p_t", 0, nullptr)->Content(), 1);
}

TEST(LocalDataSerializationTest, TheJsonReaderIgnoresWhatItDoesNotKnowAndNamesWhatIsWrong)
{
    // Unknown members are skipped at each level, and a missing module name gives an empty one. The
    // value lists are treated more strictly, as the table below shows.
    const auto lenient = LocalSaveDataJson::read(
        R"({"extra": 1, "serializedData": {"serializedStoredIntData": [{"m_fullLabel": "a", "m_storedValue": 4,
            "more": []}]}})");
    EXPECT_EQ(lenient->saveDataModuleName, "");
    ASSERT_EQ(lenient->serializedData.serializedStoredIntData.size(), 1u);
    EXPECT_EQ(lenient->serializedData.serializedStoredIntData[0]->m_storedValue, 4);

    // Each text is paired with a part of the message it must cause. 3000000000 is above the int
    // limit of 2147483647 and 1e300 above the float limit of about 3.4e38, while 1e99999 does not
    // even fit a double and already fails as JSON.
    const std::pair<std::string, std::string> broken[] = {
        {"not json", "not JSON"},
        {"[1]", "not an object"},
        {R"({"saveDataModuleName": 3, "serializedData": {"serializedStoredIntData": []}})",
         "saveDataModuleName"},
        {"{}", "has no \"serializedData\""},
        {R"({"x": 1})", "has no \"serializedData\""},
        {R"({"saveDataModuleName": "Data", "serializedDta": {"serializedStoredIntData": []}})",
         "has no \"serializedData\""},
        {R"({"serializedData": {"serializedStoredIntDta": []}})", "holds none of the value lists"},
        {R"({"serializedData": {"serializedStoredIntData": {}}})", "serializedStoredIntData is not a list"},
        {R"({"serializedData": {"serializedStoredIntData": [{"m_storedValue": "5"}]}})",
         "serializedStoredIntData[0].m_storedValue"},
        {R"({"serializedData": {"serializedStoredIntData": [{"m_storedValue": 3000000000}]}})", "type int"},
        {R"({"serializedData": {"serializedStoredBoolData": [{"m_storedValue": 1}]}})", "type bool"},
        {R"({"serializedData": {"serializedStoredFloatData": [{"m_storedValue": 1e300}]}})", "type float"},
        {R"({"serializedData": {"serializedStoredFloatData": [{"m_storedValue": 1e99999}]}})", "not JSON"},
    };
    for (const auto& [text, named] : broken) {
        // Caught by hand because the message is checked as well. ADD_FAILURE() lets the loop go on
        // to the remaining texts; an exception of another type would leave the loop and fail the
        // test.
        try {
            static_cast<void>(LocalSaveDataJson::read(text));
            ADD_FAILURE() << "read " << text;
        } catch (const LocalSaveDataFormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(named)) << text;
        }
    }
}

TEST(LocalDataSerializationTest, TheBinaryFormKeepsTheWholeRecordWithItsSharedNodes)
{
    LocalDataModule module;
    module.SetSaveDatas({std::make_shared<LocalSaveData>("Progress")});
    const auto wallet = module.GetParentData("wallet", nullptr);
    const auto coins = module.GetData("coins", -3, wallet);
    // Changed from outside after registration, to show that the binary form keeps the merge type
    // along with the value.
    coins->mergeType = MergeType::Server;
    module.GetData("name", "Gordi", module.GetParentData("inner", wallet));
    module.GetData("flag", true, nullptr);
    module.GetData("when", std::int64_t{-9}, nullptr);
    module.GetData("f", 1.25f, nullptr);
    module.GetData("plain", nullptr);
    LocalSaveData& record = *module.SaveDatas().front();
    LocalDataSerializer serializer;
    serializer.SerializeData(record.storedData, record.serializedData);
    auto stray = LocalData<int>::Create("stray", 8, nullptr);
    // The key old_stray differs from the label stray, so the record has to store the key as well
    // and cannot rebuild it from the node.
    record.serializedData.storedDataFromDeserialization.add("old_stray", stray);

    const std::string bytes = LocalSaveDataBinary::write(record);
    const auto loaded = LocalSaveDataBinary::read(bytes);
    // Writing the loaded record again and comparing bytes covers every stored field at once,
    // including ones the checks below do not name.
    EXPECT_EQ(LocalSaveDataBinary::write(*loaded), bytes) << "nothing lost or added";
    EXPECT_EQ(loaded->saveDataModuleName, "Progress");

    LocalDataModule next;
    next.SetSaveDatas({loaded});
    const auto loadedWallet = next.GetParentData("wallet", nullptr);
    const auto loadedCoins = next.GetData("coins", 0, loadedWallet);
    EXPECT_EQ(loadedCoins->Content(), -3);
    EXPECT_EQ(loadedCoins->mergeType, MergeType::Server);
    // The same object must be reached from the list and from the tree. With two copies, a change
    // made through the module would not show in the list.
    EXPECT_EQ(loadedCoins, loaded->serializedData.serializedStoredIntData.front())
        << "the list and the tree share the node";
    EXPECT_EQ(next.GetData("name", "", next.GetParentData("inner", loadedWallet))->Content(), "Gordi");
    EXPECT_EQ(loaded->serializedData.storedDataFromDeserialization.find("old_stray")->get()->label, "stray");
}

TEST(LocalDataSerializationTest, TheBinaryReaderRefusesEveryMalformedRecord)
{
    LocalSaveData record("Data");
    const auto parent = LocalDataParent::Create("p", nullptr);
    LocalData<int>::Create("x", 1, parent.get());
    record.storedData.add("p", parent);
    const std::string good = LocalSaveDataBinary::write(record);
    // The untouched record has to load, so that each refusal below can be put down to its patch.
    ASSERT_NO_THROW(static_cast<void>(LocalSaveDataBinary::read(good)));

    // Overwrites bytes in place and keeps the length, so later offsets stay valid. Offset 4 is the
    // version, 8 the length of the name, 16 the node count and 20 the kind of node 0. Its texts
    // and child count end before 39, where the first child's index stands; zero there makes the
    // node its own child.
    const auto patched = [&](std::size_t at, std::string bytes) {
        std::string copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    // Layout: "LSDB", version, name (4 + 4), node count, node 0 (kind, 3 texts, children)...
    const std::pair<std::string, std::string> broken[] = {
        {"", "runs past the end"},
        {good.substr(0, good.size() - 1), "runs past the end"},
        {good + "x", "unexpected bytes"},
        {patched(0, "XXXX"), "not a binary save record"},
        {patched(4, std::string("\x02\0\0\0", 4)), "version 2"},
        {patched(8, std::string("\xff\xff\xff\x7f", 4)), "runs past the end"},
        {patched(16, std::string("\xff\xff\xff\xff", 4)), "node count"},
        {patched(20, "\x09"), "unknown node kind"},
        {patched(39, std::string("\0\0\0\0", 4)), "invalid child"},
    };
    for (const auto& [bytes, named] : broken) {
        try {
            static_cast<void>(LocalSaveDataBinary::read(bytes));
            ADD_FAILURE() << "read a record of " << bytes.size() << " bytes, expecting: " << named;
        } catch (const LocalSaveDataFormatError& error) {
            // Checking the message shows that the record was refused for the patched field and not
            // by some other check.
            EXPECT_THAT(error.what(), HasSubstr(named));
        }
    }

    // A chain of parents deeper than the limit is refused before anything walks it.
    LocalSaveData deep("Data");
    auto top = LocalDataParent::Create("n", nullptr);
    deep.storedData.add("n", top);
    LocalDataParent* at = top.get();
    // The loop runs once more than the limit, and the top node comes on top of that, so the chain
    // is certainly too deep. The raw pointer stays valid only because each new node is held by its
    // parent.
    for (std::size_t i = 0; i <= LocalSaveDataBinary::kMaxNesting; ++i) {
        at = LocalDataParent::Create("n", at).get();
    }
    // Writing sets no limit of its own here; the expected exception type is the one the reader
    // uses for a malformed record.
    EXPECT_THROW(static_cast<void>(LocalSaveDataBinary::read(LocalSaveDataBinary::write(deep))),
                 LocalSaveDataFormatError);
}

} // namespace
