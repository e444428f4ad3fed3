/*
 * Fills a CutScene from its authored JSON object, passing each value to the codec of the field's
 * type.
 */
#include "game/flow/CutScene.h"

#include "engine/timeline/TimelineDirector.h"

void engine::FieldCodec<CutScene>::assign(CutScene& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a cutscene is {\"cutSceneID\": number, \"cutscene\": director reference}");
    }
    // Keys may come in either order, and an absent one leaves the target's value alone: a new
    // CutScene keeps cutSceneID 0.
    for (const auto& [key, member] : value.items()) {
        if (key == "cutSceneID") {
            FieldCodec<int>::assign(target.cutSceneID, member, reader);
        } else if (key == "cutscene") {
            FieldCodec<Ref<TimelineDirector>>::assign(target.cutscene, member, reader);
        } else {
            reader.fail("unknown cutscene key \"" + key + "\"");
        }
    }
}
