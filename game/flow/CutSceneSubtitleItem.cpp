/*
 * Fills one subtitle line from its authored JSON object; an absent subtitleKey leaves the target's
 * text as it was.
 */
#include "game/flow/CutSceneSubtitleItem.h"

void engine::FieldCodec<CutSceneSubtitleItem>::assign(CutSceneSubtitleItem& target, const Json& value,
                                                      FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a subtitle line is {\"subtitleKey\": key}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "subtitleKey") {
            FieldCodec<std::string>::assign(target.subtitleKey, member, reader);
        } else {
            // Names the offending key, so a misspelt one is reported instead of being ignored.
            reader.fail("unknown subtitle line key \"" + key + "\"");
        }
    }
}
