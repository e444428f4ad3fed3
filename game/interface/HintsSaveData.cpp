/*
 * Turns the unlock flags of the hint records into JSON text and back. For saving, LoadData copies
 * the records into plain entries and ToJson writes them out. For loading, FromJson parses the text
 * and checks the types, but leaves matching the entries to live records to its caller. Malformed
 * text and members of the wrong type both end as a HintsSaveDataError, so a caller has one
 * exception type to catch.
 */
#include "game/interface/HintsSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"
#include "game/interface/HintPuzleData.h"
#include "game/interface/HintPuzleItemData.h"
#include "game/interface/HintsSaveDataError.h"

namespace {

using Json = nlohmann::ordered_json;

// Flags are stored as numbers and not as JSON booleans, which wholeNumber would refuse on reading.
int flag(bool unlocked)
{
    return unlocked ? 1 : 0;
}

// Puts the preference key in front, which gives messages such as "hints_data: puzles[0].id is not
// a whole number".
[[noreturn]] void fail(const std::string& member, const std::string& problem)
{
    throw HintsSaveDataError(std::string(HintsSaveData::kPreferenceKey) + ": " + member + " " + problem);
}

// The whole number under `key` of an element, or none when it is left out.
std::optional<long long> wholeNumber(const Json& element, const char* key, const std::string& where)
{
    const auto found = element.find(key);
    if (found == element.end()) {
        return std::nullopt;
    }
    // Only JSON integers pass: 1.0, true, null and a quoted 1 are all refused.
    if (!found->is_number_integer()) {
        fail(where + "." + key, "is not a whole number");
    }
    return found->get<long long>();
}

// The elements under `key` of the document, each an object; none when left out.
const Json* elementList(const Json& document, const char* key)
{
    const auto found = document.find(key);
    if (found == document.end()) {
        return nullptr;
    }
    if (!found->is_array()) {
        fail(key, "is not a list");
    }
    // Checked up front because find on a non-object simply finds nothing, so a stray number in the
    // list would otherwise read as an entry with all its members left out.
    for (std::size_t i = 0; i < found->size(); ++i) {
        if (!(*found)[i].is_object()) {
            fail(std::string(key) + "[" + std::to_string(i) + "]", "is not an object");
        }
    }
    // The pointer leads into the document, so it is good only while the document lives unchanged.
    return &*found;
}

} // namespace

// The stored id is the numeric value of the PuzleName, so existing values must keep their numbers
// or saved flags would go to other puzzles.
HintPuzleDataSave::HintPuzleDataSave(const HintPuzleData& data)
    : id(static_cast<int>(data.puzleName)), info(flag(data.infoUnlocked)),
      linked(flag(data.linkedItemUnlocked)), location(flag(data.locationUnlocked))
{
}

// As with puzzles, the id is the enum's numeric value and has to stay the same between saves.
HintPuzleItemDataSave::HintPuzleItemDataSave(const HintPuzleItemData& data)
    : id(static_cast<int>(data.puzleItemName)), linked(flag(data.linkedPuzleUnlocked)),
      location(flag(data.locationUnlocked))
{
}

void HintsSaveData::LoadData(const std::vector<HintPuzleItemData>& itemRecords,
                             const std::vector<HintPuzleData>& puzleRecords)
{
    items.clear();
    for (const HintPuzleItemData& record : itemRecords) {
        items.emplace_back(record);
    }
    puzles.clear();
    for (const HintPuzleData& record : puzleRecords) {
        puzles.emplace_back(record);
    }
}

std::string HintsSaveData::ToJson() const
{
    // An ordered_json keeps the order of insertion, so the order of the assignments below is the
    // order of the members in the text.
    Json document = Json::object();
    document["puzles"] = Json::array();
    for (const HintPuzleDataSave& puzle : puzles) {
        Json element = Json::object();
        // An entry built from a record always has an id; the fallback serves entries read from a
        // text that left it out.
        element["id"] = puzle.id.value_or(-1);
        element["info"] = puzle.info;
        element["linked"] = puzle.linked;
        element["location"] = puzle.location;
        document["puzles"].push_back(std::move(element));
    }
    document["items"] = Json::array();
    for (const HintPuzleItemDataSave& item : items) {
        Json element = Json::object();
        element["id"] = item.id.value_or(0);
        element["linked"] = item.linked;
        element["location"] = item.location;
        document["items"].push_back(std::move(element));
    }
    return document.dump();
}

HintsSaveData HintsSaveData::FromJson(const std::string& text)
{
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw HintsSaveDataError(std::string(kPreferenceKey) + ": not JSON" +
                                 engine::describeParseError(error));
    } catch (const Json::out_of_range&) {
        // A number beyond what a double holds ("2E891").
        throw HintsSaveDataError(std::string(kPreferenceKey) + ": " + engine::kNumberOutOfRange);
    }
    // Valid JSON such as [] gets this far and would read as a document without lists, so it is
    // refused here.
    if (!document.is_object()) {
        fail("the document", "is not an object");
    }
    HintsSaveData read;
    if (const Json* list = elementList(document, "puzles")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& element = (*list)[i];
            const std::string where = "puzles[" + std::to_string(i) + "]";
            HintPuzleDataSave puzle;
            puzle.id = wholeNumber(element, "id", where);
            // Flags are kept as read: a 2 stays a 2 here, and it is the loading controller that
            // counts only 1 as unlocked.
            puzle.info = wholeNumber(element, "info", where).value_or(0);
            puzle.linked = wholeNumber(element, "linked", where).value_or(0);
            puzle.location = wholeNumber(element, "location", where).value_or(0);
            read.puzles.push_back(puzle);
        }
    }
    if (const Json* list = elementList(document, "items")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& element = (*list)[i];
            const std::string where = "items[" + std::to_string(i) + "]";
            HintPuzleItemDataSave item;
            item.id = wholeNumber(element, "id", where);
            item.linked = wholeNumber(element, "linked", where).value_or(0);
            item.location = wholeNumber(element, "location", where).value_or(0);
            read.items.push_back(item);
        }
    }
    return read;
}
