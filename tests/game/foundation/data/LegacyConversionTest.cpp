/*
 * Checks how saves in the old format become current records, first through the fixer alone and
 * then through the reader bound in a running runtime. The fixer tests turn text into JSON, parse
 * it back and compare flattened entries. The reader tests write Data.json, set or delete the
 * DontCheckLegacyData marker and load, which shows that the format of the text decides about
 * conversion, not the marker. Text that fits neither format must give no record and be kept under
 * a numbered .unreadable name.
 */
#include <gtest/gtest.h>

#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/io/ILocalDataIOReader.h"
#include "game/foundation/data/legacy/LegacyDataFixer.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"
#include "tests/game/foundation/data/DataTestSupport.h"

namespace {

// Flattens a record into "type label|prefix|full label" entries, so one comparison covers all
// three fields. The types come in the fixed order int, bool, long, string, float; within a type
// the record's own order is kept.
std::vector<std::string> listed(const LocalSaveData& record)
{
    std::vector<std::string> entries;
    const auto add = [&](const char* type, const auto& list) {
        for (const auto& element : list) {
            entries.push_back(std::string(type) + " " + element->label + "|" + element->prefix + "|" +
                              element->m_fullLabel);
        }
    };
    const LocalSaveDataSerialized& data = record.serializedData;
    add("int", data.serializedStoredIntData);
    add("bool", data.serializedStoredBoolData);
    add("long", data.serializedStoredLongData);
    add("string", data.serializedStoredStringData);
    add("float", data.serializedStoredFloatData);
    return entries;
}

TEST(LegacyDataFixerTest, OldElementsBecomeRootParametersLabelledWithTheirFullLabel)
{
    LegacyDataFixer fixer;
    // The old prefix and label are joined, "wallet_" and "coins" giving "wallet_coins". That text
    // becomes both label and full label, and the prefix is left empty, hence the double bar in the
    // expected entry.
    const std::string fixed = fixer.FixData(
        R"({"serializedStoredIntData": [{"label": "coins", "prefix": "wallet_", "m_storedValue": 5}]})");
    EXPECT_EQ(fixed.find('\n'), std::string::npos) << "compact";
    const auto record = LocalSaveDataJson::read(fixed);
    EXPECT_EQ(record->saveDataModuleName, "Data");
    EXPECT_EQ(listed(*record), (std::vector<std::string>{"int wallet_coins||wallet_coins"}));
    EXPECT_EQ(record->serializedData.serializedStoredIntData[0]->m_storedValue, 5);

    const auto all = LocalSaveDataJson::read(
        fixer.FixData(engine::Files::readText(datatest::fixtures() / "saves" / "legacy-Data.json")));
    EXPECT_EQ(listed(*all), (std::vector<std::string>{
                                "int wallet_coins||wallet_coins", "bool tutorial_done||tutorial_done",
                                "long firstPlay||firstPlay", "string name||name", "float volume||volume"}));
    // 1700000000000 does not fit in 32 bits, so this fails if the value passes through an int on
    // the way.
    EXPECT_EQ(all->serializedData.serializedStoredLongData[0]->m_storedValue, 1700000000000);

    // Empty text counts as a save without data and gives an empty record, unlike "{}", which is
    // refused below.
    EXPECT_TRUE(listed(*LocalSaveDataJson::read(fixer.FixData(""))).empty());
    EXPECT_TRUE(
        listed(*LocalSaveDataJson::read(fixer.FixData(R"({"serializedStoredIntData": []})"))).empty());
    // In turn: broken JSON, a root that is not an object, two objects without any of the known
    // lists, and an element whose value has the wrong type.
    for (const std::string bad :
         {"{", "[]", "{}", R"({"other": 1})", R"({"serializedStoredIntData": [{"m_storedValue": "x"}]})"}) {
        EXPECT_THROW(static_cast<void>(fixer.FixData(bad)), LocalSaveDataFormatError) << bad;
    }
}

class LegacyReaderTest : public datatest::DataTest {
protected:
    // Puts the text in place of the saved module and loads it through the bound reader. The marker
    // is written or deleted on every call, so the result does not depend on an earlier load.
    std::shared_ptr<LocalSaveData> load(const std::string& text, bool marked)
    {
        engine::Files::writeAtomic(file("Data.json"), text);
        if (marked) {
            runtime().preferences().setInt("DontCheckLegacyData", 1);
        } else {
            runtime().preferences().deleteKey("DontCheckLegacyData");
        }
        // Cleared just before the load, so later log checks speak of this load alone.
        log_.clear();
        return service<ILocalDataIOReader>()->Load("Data");
    }
};

TEST_F(LegacyReaderTest, OldSavesConvertAndCurrentOnesNeverDo)
{
    startProcess("json", 1);
    const std::string old = engine::Files::readText(datatest::fixtures() / "saves" / "legacy-Data.json");
    // Named "Progress" although the file is Data.json: a conversion would name the record "Data",
    // so the name shows whether one took place.
    LocalSaveData current("Progress");
    auto coins = LocalData<int>::Create("coins", 3, nullptr);
    // Set by hand because the entry expected below, "int coins||coins", reads this field directly.
    coins->m_fullLabel = "coins";
    current.serializedData.serializedStoredIntData.push_back(coins);
    const std::string currentText = LocalSaveDataJson::write(current);

    for (const bool marked : {false, true}) {
        const auto converted = load(old, marked);
        ASSERT_TRUE(converted);
        EXPECT_EQ(converted->saveDataModuleName, "Data");
        EXPECT_EQ(listed(*converted).size(), 5u) << "an old save converts, marker or not";

        const auto kept = load(currentText, marked);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->saveDataModuleName, "Progress") << "a current record is never converted";
        EXPECT_EQ(listed(*kept), (std::vector<std::string>{"int coins||coins"}));
        EXPECT_FALSE(log_.contains("FIX user data!!"));
    }
}

TEST_F(LegacyReaderTest, TextsThatConvertNeitherWayAreUnreadable)
{
    startProcess("json", 1);
    // The log line shows that conversion is tried even with the marker set, once the text cannot
    // be read as a current record.
    EXPECT_EQ(load("{\"serializedStoredIntData\": [}", true), nullptr);
    EXPECT_TRUE(log_.contains("FIX user data!!"));
    // Each failed load keeps its text under the next free number, so the four loads of this test
    // leave .1 to .4 and none overwrites an earlier one.
    EXPECT_TRUE(engine::Files::exists(file("Data.json.unreadable.1")));

    EXPECT_EQ(load("[1, 2]", false), nullptr);
    EXPECT_TRUE(engine::Files::exists(file("Data.json.unreadable.2")));

    // Valid JSON of neither format is no empty record, before the first save or after it.
    EXPECT_EQ(load(R"({"other": 1})", false), nullptr);
    EXPECT_TRUE(engine::Files::exists(file("Data.json.unreadable.3")));
    EXPECT_EQ(load(R"({"other": 1})", true), nullptr);
    EXPECT_EQ(engine::Files::readText(file("Data.json.unreadable.4")), R"({"other": 1})");
}

} // namespace
