/*
 * Turns a module record into JSON and back. Writing goes from the five lists to a Json tree and
 * then to text; reading parses the text, checks that it looks like a saved record, and rebuilds
 * the lists element by element through LocalValueJson. The shape check sits only in the text path,
 * so fromJson accepts a bare name where read throws. A failed check throws
 * LocalSaveDataFormatError, and the half-built record is dropped with it. No state is kept between
 * calls.
 */
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

#include <algorithm>
#include <iterator>

#include "engine/data/Json.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalValueJson.h"

namespace {

using engine::Json;

// Writer and reader share these names, so changing one changes both at once; in files saved
// before, that member would be ignored as unknown and its contents would read as missing.
constexpr const char* kModuleName = "saveDataModuleName";
constexpr const char* kSerialized = "serializedData";
constexpr const char* kIntList = "serializedStoredIntData";
constexpr const char* kBoolList = "serializedStoredBoolData";
constexpr const char* kLongList = "serializedStoredLongData";
constexpr const char* kStringList = "serializedStoredStringData";
constexpr const char* kFloatList = "serializedStoredFloatData";

constexpr const char* kLists[] = {kIntList, kBoolList, kLongList, kStringList, kFloatList};

// Looks at keys only: a list that is null or empty still counts, so a record without parameters
// passes as long as one list name is there.
bool holdsAList(const Json& serialized)
{
    return std::any_of(std::begin(kLists), std::end(kLists),
                       [&](const char* list) { return serialized.contains(list); });
}

// Null entries are left out, so the array can be shorter than the list: {a, null, b} is written as
// two items.
template <class T>
Json listJson(const std::vector<std::shared_ptr<LocalData<T>>>& list)
{
    Json array = Json::array();
    for (const auto& element : list) {
        if (!element) {
            continue;
        }
        Json item = Json::object();
        item["label"] = element->label;
        item["prefix"] = element->prefix;
        item["m_fullLabel"] = element->m_fullLabel;
        item["m_storedValue"] = LocalValueJson<T>::write(element->m_storedValue);
        array.push_back(std::move(item));
    }
    return array;
}

[[noreturn]] void fail(const std::string& where, const std::string& why)
{
    throw LocalSaveDataFormatError("save data: " + where + " " + why);
}

// A saved record always holds its lists; without them the text is something
// else, never an empty record.
void requireRecordShape(const Json& json)
{
    if (!json.is_object()) {
        fail("the record", "is not an object");
    }
    const auto serialized = json.find(kSerialized);
    if (serialized == json.end()) {
        fail("the record", std::string("has no \"") + kSerialized + "\": it is not a save record");
    }
    // A null serializedData stops here, while fromJson takes it as absent.
    if (!serialized->is_object()) {
        fail(kSerialized, "is not an object");
    }
    if (!holdsAList(*serialized)) {
        fail(kSerialized, "holds none of the value lists: it is not a save record");
    }
}

// Missing and null both give an empty text. Callers check first that `object` is an object,
// because find on another kind gives end and the mistake would pass as an empty text.
std::string textMember(const Json& object, const char* name, const std::string& where)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        fail(where + "." + name, "is not a text");
    }
    return found->get<std::string>();
}

// A missing or null list leaves `list` as it was. Elements are appended in file order, and the
// first bad one throws with its place, such as "save data:
// serializedData.serializedStoredIntData[2].m_storedValue is not a value of type int".
template <class T>
void readList(const Json& serialized, const char* name, std::vector<std::shared_ptr<LocalData<T>>>& list)
{
    const auto found = serialized.find(name);
    if (found == serialized.end() || found->is_null()) {
        return;
    }
    const std::string where = std::string(kSerialized) + "." + name;
    if (!found->is_array()) {
        fail(where, "is not a list");
    }
    list.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& item = (*found)[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            fail(at, "is not an object");
        }
        // T{} stays the value when the file has no m_storedValue. The full label is taken from the
        // file as it stands, not rebuilt from prefix and label.
        auto element = LocalData<T>::Create(textMember(item, "label", at), T{}, nullptr);
        element->prefix = textMember(item, "prefix", at);
        element->m_fullLabel = textMember(item, "m_fullLabel", at);
        const auto value = item.find("m_storedValue");
        // Unlike the texts, a null value does not count as missing: for an int it gives no typed
        // value and throws.
        if (value != item.end()) {
            std::optional<T> typed = LocalValueJson<T>::read(*value);
            if (!typed) {
                fail(at + ".m_storedValue",
                     std::string("is not a value of type ") + LocalValueJson<T>::kName);
            }
            element->m_storedValue = std::move(*typed);
        }
        list.push_back(std::move(element));
    }
}

} // namespace

Json LocalSaveDataJson::toJson(const LocalSaveData& record)
{
    const LocalSaveDataSerialized& data = record.serializedData;
    Json serialized = Json::object();
    serialized[kIntList] = listJson(data.serializedStoredIntData);
    serialized[kBoolList] = listJson(data.serializedStoredBoolData);
    serialized[kLongList] = listJson(data.serializedStoredLongData);
    serialized[kStringList] = listJson(data.serializedStoredStringData);
    serialized[kFloatList] = listJson(data.serializedStoredFloatData);
    Json json = Json::object();
    json[kModuleName] = record.saveDataModuleName;
    json[kSerialized] = std::move(serialized);
    return json;
}

std::string LocalSaveDataJson::write(const LocalSaveData& record, bool pretty)
{
    // Texts that are not UTF-8 are written with replacement characters rather
    // than refused, so a save never fails on one bad label.
    return toJson(record).dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

std::shared_ptr<LocalSaveData> LocalSaveDataJson::read(std::string_view text)
{
    Json json;
    // parse_error derives from Json::exception, so its handler has to come first; the broader one
    // would put the library's message, which can quote the text, into the error.
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // Where, never what: the text may be a player's whole save.
        throw LocalSaveDataFormatError("save data: not JSON" + engine::describeParseError(error));
    } catch (const Json::exception& error) {
        // Numbers beyond what a double holds.
        throw LocalSaveDataFormatError(std::string("save data: not JSON: ") + error.what());
    }
    requireRecordShape(json);
    return fromJson(json);
}

std::shared_ptr<LocalSaveData> LocalSaveDataJson::fromJson(const Json& json)
{
    if (!json.is_object()) {
        fail("the record", "is not an object");
    }
    auto record = std::make_shared<LocalSaveData>(textMember(json, kModuleName, "the record"));
    const auto serialized = json.find(kSerialized);
    if (serialized == json.end() || serialized->is_null()) {
        return record;
    }
    if (!serialized->is_object()) {
        fail(kSerialized, "is not an object");
    }
    LocalSaveDataSerialized& data = record->serializedData;
    readList(*serialized, kIntList, data.serializedStoredIntData);
    readList(*serialized, kBoolList, data.serializedStoredBoolData);
    readList(*serialized, kLongList, data.serializedStoredLongData);
    readList(*serialized, kStringList, data.serializedStoredStringData);
    readList(*serialized, kFloatList, data.serializedStoredFloatData);
    return record;
}

bool LocalSaveDataJson::isRecord(const Json& json)
{
    if (!json.is_object()) {
        return false;
    }
    const auto serialized = json.find(kSerialized);
    // Says nothing about the lists' contents: a record that passes here can still make fromJson
    // throw, for instance when a list is a number.
    return serialized != json.end() && serialized->is_object() && holdsAList(*serialized);
}
