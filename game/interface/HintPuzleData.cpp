/*
 * Reads one authored puzzle hint into a record, handing each known key to the codec of its field's
 * type.
 */
#include "game/interface/HintPuzleData.h"

void engine::FieldCodec<HintPuzleData>::assign(HintPuzleData& target, const Json& value, FieldReader& reader)
{
    // Tested up front because the loop below sees only the keys that are present and would not
    // notice a missing puzleName.
    if (!value.is_object() || !value.contains("puzleName")) {
        reader.fail("a puzzle hint is {\"puzleName\", \"linkedPuzleItems\", \"unlocked\", \"infoUnlocked\", "
                    "\"locationUnlocked\", \"linkedItemUnlocked\"}");
    }
    // A key left out keeps the target's value: on a fresh record, puzleName alone leaves the item
    // list empty and all four flags false.
    for (const auto& [key, member] : value.items()) {
        if (key == "puzleName") {
            FieldCodec<PuzleName>::assign(target.puzleName, member, reader);
        } else if (key == "linkedPuzleItems") {
            FieldCodec<std::vector<PuzleItemName>>::assign(target.linkedPuzleItems, member, reader);
        } else if (key == "unlocked") {
            FieldCodec<bool>::assign(target.unlocked, member, reader);
        } else if (key == "infoUnlocked") {
            FieldCodec<bool>::assign(target.infoUnlocked, member, reader);
        } else if (key == "locationUnlocked") {
            FieldCodec<bool>::assign(target.locationUnlocked, member, reader);
        } else if (key == "linkedItemUnlocked") {
            FieldCodec<bool>::assign(target.linkedItemUnlocked, member, reader);
        } else {
            reader.fail("unknown puzzle hint key \"" + key + "\"");
        }
    }
}
