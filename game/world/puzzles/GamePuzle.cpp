/*
 * Reads one authored puzzle into a GamePuzle by handing each key's value to the codec of its
 * field's type. Keys may come in any order, and a field whose key is absent keeps the value the
 * target already had.
 */
#include "game/world/puzzles/GamePuzle.h"

void engine::FieldCodec<GamePuzle>::assign(GamePuzle& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a puzzle is {\"type\", \"scene\", \"puzleName\", \"descriptionKey\", \"nameKey\", "
                    "\"icon\", \"completed\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "type") {
            FieldCodec<PuzleType>::assign(target.type, member, reader);
        } else if (key == "scene") {
            FieldCodec<GameScene>::assign(target.scene, member, reader);
        } else if (key == "puzleName") {
            FieldCodec<PuzleName>::assign(target.puzleName, member, reader);
        } else if (key == "descriptionKey") {
            FieldCodec<std::string>::assign(target.descriptionKey, member, reader);
        } else if (key == "nameKey") {
            FieldCodec<std::string>::assign(target.nameKey, member, reader);
        } else if (key == "icon") {
            FieldCodec<std::string>::assign(target.icon, member, reader);
        } else if (key == "completed") {
            FieldCodec<bool>::assign(target.completed, member, reader);
        } else {
            // Spelling counts: "puzzleName" ends up here, because the key is "puzleName". A new
            // field needs its own branch above, or its key is rejected too.
            reader.fail("unknown puzzle key \"" + key + "\"");
        }
    }
}
