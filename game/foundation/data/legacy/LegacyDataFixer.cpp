/*
 * Parses an old save, checks its shape, copies its five typed lists into a fresh record and
 * returns that record as text. A list or element of the wrong shape stops the conversion with
 * LocalSaveDataFormatError, so a partly converted record is never returned. The messages name the
 * exact place, such as "serializedStoredIntData[2].m_storedValue".
 */
#include "game/foundation/data/legacy/LegacyDataFixer.h"

#include <algorithm>
#include <iterator>

#include "engine/core/FieldReader.h"
#include "engine/data/Json.h"
#include "game/foundation/data/model/LocalSaveData.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"
#include "game/foundation/data/serializer/LocalValueJson.h"

namespace {

using engine::Json;

// Must name the same lists that FixData converts. A list named only here would be accepted as a
// save and then lose its values; one converted only there would not identify a save by itself.
constexpr const char* kOldLists[] = {"serializedStoredIntData", "serializedStoredBoolData",
                                     "serializedStoredLongData", "serializedStoredStringData",
                                     "serializedStoredFloatData"};

// Reads an optional text member: missing and null both give the empty string, and any other
// non-text value throws.
std::string textOf(const Json& element, const char* member, const std::string& where)
{
    const auto found = element.find(member);
    if (found == element.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        throw LocalSaveDataFormatError("old save data: " + where + "." + member + " is not a text");
    }
    return found->get<std::string>();
}

// Appends one parameter to the list for each element, in the old order. A missing or null list
// adds nothing.
template <class T>
void convert(const Json& old, const char* name, std::vector<std::shared_ptr<LocalData<T>>>& list)
{
    const auto found = old.find(name);
    if (found == old.end() || found->is_null()) {
        return;
    }
    if (!found->is_array()) {
        throw LocalSaveDataFormatError(std::string("old save data: ") + name + " is not a list");
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& element = (*found)[i];
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            throw LocalSaveDataFormatError("old save data: " + where + " is not an object");
        }
        // An element without m_storedValue keeps this value-initialised default: 0, false or the
        // empty text, depending on T. A value that is present but of the wrong type throws instead
        // of falling back to it.
        T value{};
        if (const auto stored = element.find("m_storedValue"); stored != element.end()) {
            std::optional<T> typed = LocalValueJson<T>::read(*stored);
            if (!typed) {
                throw LocalSaveDataFormatError("old save data: " + where +
                                               ".m_storedValue is not a value of type " +
                                               LocalValueJson<T>::kName);
            }
            value = std::move(*typed);
        }
        // The two parts are joined with no separator: prefix "A_" and label "B" give "A_B". The
        // element's own m_fullLabel is not read.
        const std::string fullLabel = textOf(element, "prefix", where) + textOf(element, "label", where);
        // The null parent makes this a root parameter, so the whole old path has to be carried in
        // its label.
        auto parameter = LocalData<T>::Create(fullLabel, std::move(value), nullptr);
        parameter->m_fullLabel = fullLabel;
        list.push_back(std::move(parameter));
    }
}

} // namespace

std::string LegacyDataFixer::FixData(const std::string& jsonString) const
{
    // Stays an empty object for the empty text, which also skips the isOldSave test below and ends
    // as a record with no parameters.
    Json old = Json::object();
    if (!jsonString.empty()) {
        // parse_error derives from Json::exception, so its handler must stand first for the more
        // detailed message to be used.
        try {
            old = Json::parse(jsonString);
        } catch (const Json::parse_error& error) {
            throw LocalSaveDataFormatError("old save data: not JSON" + engine::describeParseError(error));
        } catch (const Json::exception& error) {
            throw LocalSaveDataFormatError(std::string("old save data: not JSON: ") + error.what());
        }
    }
    if (!old.is_object()) {
        throw LocalSaveDataFormatError("old save data: not an object");
    }
    // Without this test, unrelated JSON such as {"a": 1} would convert to an empty record, as if
    // the save had held nothing.
    if (!jsonString.empty() && !isOldSave(old)) {
        throw LocalSaveDataFormatError("old save data: none of the lists serializedStored...Data is in it: "
                                       "it is not a save");
    }
    LocalSaveData record(kModuleName);
    LocalSaveDataSerialized& data = record.serializedData;
    convert(old, "serializedStoredIntData", data.serializedStoredIntData);
    convert(old, "serializedStoredBoolData", data.serializedStoredBoolData);
    convert(old, "serializedStoredLongData", data.serializedStoredLongData);
    convert(old, "serializedStoredStringData", data.serializedStoredStringData);
    convert(old, "serializedStoredFloatData", data.serializedStoredFloatData);
    return LocalSaveDataJson::write(record, false);
}

// The presence of a key is enough: a list stored as null still marks an old save, and convert then
// treats it as empty.
bool LegacyDataFixer::isOldSave(const Json& json)
{
    return json.is_object() && std::any_of(std::begin(kOldLists), std::end(kOldLists),
                                           [&](const char* list) { return json.contains(list); });
}
