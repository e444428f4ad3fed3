/*
 * Fills a channel's four text fields from its authored JSON object, matching members by key in
 * whatever order they come.
 */
#include "game/flow/EasterEggData.h"

void engine::FieldCodec<EasterEggData>::assign(EasterEggData& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a channel is {\"channelKey\", \"channelName\", \"videoURL\", \"comment\"}");
    }
    // An absent key leaves its field unchanged, so a partial entry is accepted, while a key
    // outside the four is reported by name.
    for (const auto& [key, member] : value.items()) {
        if (key == "channelKey") {
            FieldCodec<std::string>::assign(target.channelKey, member, reader);
        } else if (key == "channelName") {
            FieldCodec<std::string>::assign(target.channelName, member, reader);
        } else if (key == "videoURL") {
            FieldCodec<std::string>::assign(target.videoURL, member, reader);
        } else if (key == "comment") {
            FieldCodec<std::string>::assign(target.comment, member, reader);
        } else {
            reader.fail("unknown channel key \"" + key + "\"");
        }
    }
}
