/*
 * Reads one placement from a JSON object by passing each value to the codec of its field's type.
 * Keys may come in any order, and a missing key leaves that field as it was.
 */
#include "game/purchases/RemoveAdsPopupPlacement.h"

void engine::FieldCodec<RemoveAdsPopupPlacement>::assign(RemoveAdsPopupPlacement& target, const Json& value,
                                                         FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a remove-ads placement is {\"ID\", \"description\", \"enabled\", \"canRepeat\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "ID") {
            FieldCodec<int>::assign(target.ID, member, reader);
        } else if (key == "description") {
            FieldCodec<std::string>::assign(target.description, member, reader);
        } else if (key == "enabled") {
            FieldCodec<bool>::assign(target.enabled, member, reader);
        } else if (key == "displayed") {
            // ShowPlacement refuses a placement read as displayed, even if it can repeat.
            FieldCodec<bool>::assign(target.displayed, member, reader);
        } else if (key == "canRepeat") {
            FieldCodec<bool>::assign(target.canRepeat, member, reader);
        } else {
            // Reporting the key keeps a misspelt name from passing unnoticed.
            reader.fail("unknown remove-ads placement key \"" + key + "\"");
        }
    }
}
