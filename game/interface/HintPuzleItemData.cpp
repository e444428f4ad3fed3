/*
 * Reads one authored item hint into a record, handing each known key to the codec of its field's
 * type.
 */
#include "game/interface/HintPuzleItemData.h"

void engine::FieldCodec<HintPuzleItemData>::assign(HintPuzleItemData& target, const Json& value,
                                                   FieldReader& reader)
{
    // The loop cannot notice an absent key, so the one required key is checked here.
    if (!value.is_object() || !value.contains("puzleItemName")) {
        reader.fail(
            "an item hint is {\"puzleItemName\", \"linkedPuzle\", \"unlocked\", \"locationUnlocked\", "
            "\"linkedPuzleUnlocked\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "puzleItemName") {
            FieldCodec<PuzleItemName>::assign(target.puzleItemName, member, reader);
        } else if (key == "linkedPuzle") {
            FieldCodec<PuzleName>::assign(target.linkedPuzle, member, reader);
        } else if (key == "unlocked") {
            FieldCodec<bool>::assign(target.unlocked, member, reader);
        } else if (key == "locationUnlocked") {
            FieldCodec<bool>::assign(target.locationUnlocked, member, reader);
        } else if (key == "linkedPuzleUnlocked") {
            FieldCodec<bool>::assign(target.linkedPuzleUnlocked, member, reader);
        } else {
            // The two booster flags have no branch above, so authoring locationBoosterEnabled is
            // reported here just like a misspelt key.
            reader.fail("unknown item hint key \"" + key + "\"");
        }
    }
}
