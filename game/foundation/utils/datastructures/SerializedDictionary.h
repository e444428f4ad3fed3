#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"

// A dictionary that survives the engine's serialisation as two parallel
// lists: the entries go out to `keyData` and `valueData` before it is
// written and come back from them after it is read. Entries are kept in key
// order, which is also the order of the lists.
template <class TKey, class TValue>
class SerializedDictionary : public std::map<TKey, TValue> {
public:
    void OnBeforeSerialize();
    // A key that repeats keeps its later value; the longer list's surplus is
    // ignored.
    void OnAfterDeserialize();

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

// Text keys with values of any type.
class StringObjectDictionary : public SerializedDictionary<std::string, std::any> {};

template <class TKey, class TValue>
void SerializedDictionary<TKey, TValue>::OnBeforeSerialize()
{
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : *this) {
        keyData.push_back(key);
        valueData.push_back(value);
    }
}

template <class TKey, class TValue>
void SerializedDictionary<TKey, TValue>::OnAfterDeserialize()
{
    this->clear();
    const std::size_t count = std::min(keyData.size(), valueData.size());
    for (std::size_t i = 0; i < count; ++i) {
        (*this)[keyData[i]] = valueData[i];
    }
}

namespace engine {

// Authored as {"keyData": [...], "valueData": [...]}; the dictionary is
// rebuilt from the lists as soon as they are read.
template <class TKey, class TValue>
struct FieldCodec<SerializedDictionary<TKey, TValue>> {
    static void assign(SerializedDictionary<TKey, TValue>& target, const Json& value, FieldReader& reader)
    {
        if (!value.is_object()) {
            reader.fail("expected {\"keyData\": [...], \"valueData\": [...]}");
        }
        for (const auto& [key, member] : value.items()) {
            if (key == "keyData") {
                FieldCodec<std::vector<TKey>>::assign(target.keyData, member, reader);
            } else if (key == "valueData") {
                FieldCodec<std::vector<TValue>>::assign(target.valueData, member, reader);
            } else {
                reader.fail("unknown member \"" + key + "\" of a serialised dictionary");
            }
        }
        target.OnAfterDeserialize();
    }
};

} // namespace engine
