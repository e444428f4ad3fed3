/*
 * Checks that hint unlock records turn into one compact JSON text and back, and that a text which
 * cannot be read is refused with an error. The first test fills a document through LoadData and
 * compares the whole output, the second goes through FromJson and back to ToJson, and the third
 * feeds faulty texts to FromJson. No runtime is started, since the document works on plain strings
 * and values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interface/HintPuzleData.h"
#include "game/interface/HintPuzleItemData.h"
#include "game/interface/HintsSaveData.h"
#include "game/interface/HintsSaveDataError.h"

namespace interfacetest {
namespace {

TEST(HintsSaveData, WritesEveryRecordCompactlyPuzzlesFirstInListOrder)
{
    HintPuzleItemData matches;
    matches.puzleItemName = PuzleItemName::CERILLAS;
    matches.linkedPuzleUnlocked = true;
    matches.locationUnlocked = true;
    matches.locationBoosterUnlocked = true; // the radar is not stored
    HintPuzleItemData keys;
    keys.puzleItemName = PuzleItemName::LLAVES_REPUESTO;
    HintPuzleData cat;
    cat.puzleName = PuzleName::CAPTURAR_GATO;
    cat.infoUnlocked = true;
    HintPuzleData none;
    none.puzleName = PuzleName::NONE;
    none.locationUnlocked = true;

    HintsSaveData document;
    document.LoadData({matches, keys}, {cat, none});

    // The text is compared whole, so the key order, the lack of spaces and the flags written as 0
    // or 1 are all part of the stored format. The puzzle NONE gets a record too, under id -1.
    EXPECT_EQ(document.ToJson(), "{\"puzles\":[{\"id\":5,\"info\":1,\"linked\":0,\"location\":0},"
                                 "{\"id\":-1,\"info\":0,\"linked\":0,\"location\":1}],"
                                 "\"items\":[{\"id\":3,\"linked\":1,\"location\":1},"
                                 "{\"id\":90,\"linked\":0,\"location\":0}]}");
    EXPECT_EQ(HintsSaveData().ToJson(), "{\"puzles\":[],\"items\":[]}");
}

TEST(HintsSaveData, ReadsBackWhatItWroteAndTakesOnlyOneAsUnlocked)
{
    const std::string stored = "{\"puzles\":[{\"id\":5,\"info\":1,\"linked\":2,\"location\":0}],"
                               "\"items\":[{\"id\":3,\"linked\":1,\"location\":1}]}";
    const HintsSaveData read = HintsSaveData::FromJson(stored);
    // The flag 2 comes out again as 2, so loading and saving does not normalise stored values.
    EXPECT_EQ(read.ToJson(), stored);
    ASSERT_EQ(read.puzles.size(), 1u);
    EXPECT_EQ(read.puzles[0].linked, 2) << "kept as read; only 1 unlocks";

    // Left out: a missing list is empty, a missing flag 0, a missing id none;
    // unknown members are ignored.
    const HintsSaveData partial =
        HintsSaveData::FromJson("{\"items\":[{\"linked\":1,\"extra\":\"x\"}],\"v\":2}");
    EXPECT_TRUE(partial.puzles.empty());
    ASSERT_EQ(partial.items.size(), 1u);
    EXPECT_FALSE(partial.items[0].id.has_value());
    EXPECT_EQ(partial.items[0].location, 0);
}

TEST(HintsSaveData, ATextThatCannotBeReadNamesTheKeyAndTheMemberNeverTheText)
{
    const struct {
        std::string text;
        std::string named;
    } cases[] = {
        {"{\"puzles\":[{\"id\":5,", "hints_data: not JSON at line 1"},
        {"", "hints_data: not JSON"},
        {"[1,2]", "hints_data: the document is not an object"},
        {"{\"puzles\":{}}", "hints_data: puzles is not a list"},
        {"{\"items\":[7]}", "hints_data: items[0] is not an object"},
        {"{\"puzles\":[{\"id\":\"secret\"}]}", "hints_data: puzles[0].id is not a whole number"},
        {"{\"items\":[{\"id\":3},{\"id\":4,\"linked\":1.5}]}",
         "hints_data: items[1].linked is not a whole number"},
        {"{\"puzles\":[{\"id\":5,\"info\":true}]}", "hints_data: puzles[0].info is not a whole number"},
        {"2.65042E891", "hints_data: a number is out of range"},
        {"{\"items\":[{\"id\":1e400}]}", "hints_data: a number is out of range"},
    };
    // A text that is read without an exception fails through ADD_FAILURE. The message has to start
    // with the expected words, since rfind with position 0 can match only there; what follows them
    // is left open. The search for "secret" matters for the case whose id holds that word.
    for (const auto& bad : cases) {
        try {
            HintsSaveData::FromJson(bad.text);
            ADD_FAILURE() << "read: " << bad.text;
        } catch (const HintsSaveDataError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(bad.named, 0), 0u) << message;
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace interfacetest
