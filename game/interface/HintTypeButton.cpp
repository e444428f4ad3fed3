/*
 * Reads one authored tab of the hint window, handing each known key to the codec for an enum or
 * for an object or component reference.
 */
#include "game/interface/HintTypeButton.h"

#include "engine/core/Object.h"
#include "game/interface/ScrollController.h"

void engine::FieldCodec<HintTypeButton>::assign(HintTypeButton& target, const Json& value,
                                                FieldReader& reader)
{
    // Only the shape is checked, as no key is required: an empty object passes and leaves the
    // target untouched, which on a fresh tab means type ITEM and empty references.
    if (!value.is_object()) {
        reader.fail("a hint tab is {\"button\", \"hintType\", \"content\", \"infoContent\", "
                    "\"scrollController\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "button") {
            FieldCodec<Ref<Object>>::assign(target.button, member, reader);
        } else if (key == "hintType") {
            FieldCodec<HintType>::assign(target.hintType, member, reader);
        } else if (key == "content") {
            FieldCodec<Ref<Object>>::assign(target.content, member, reader);
        } else if (key == "infoContent") {
            FieldCodec<Ref<Object>>::assign(target.infoContent, member, reader);
        } else if (key == "scrollController") {
            FieldCodec<Ref<ScrollController>>::assign(target.scrollController, member, reader);
        } else {
            // Reporting the key keeps a misspelt one from passing as one left out.
            reader.fail("unknown hint tab key \"" + key + "\"");
        }
    }
}
