/*
 * Reads one authored logger colour by handing each member to its own codec, and reports a wrong
 * shape or an unknown member through the reader.
 */
#include "game/foundation/utils/logger/LoggerColor.h"

namespace engine {

void FieldCodec<LoggerColorData>::assign(LoggerColorData& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("expected {\"colorName\": ..., \"color\": [r, g, b, a]}");
    }
    // Starts from the defaults, so a member left out becomes WHITE or opaque white and does not
    // keep the target's former value.
    LoggerColorData read;
    for (const auto& [key, member] : value.items()) {
        if (key == "colorName") {
            FieldCodec<LoggerColor>::assign(read.colorName, member, reader);
        } else if (key == "color") {
            FieldCodec<Color>::assign(read.color, member, reader);
        } else {
            reader.fail("unknown member \"" + key + "\" of a logger colour");
        }
    }
    target = read;
}

} // namespace engine
