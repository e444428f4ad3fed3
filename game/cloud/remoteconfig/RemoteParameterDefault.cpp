/*
 * Reads one authored object into a local, member by member, and assigns it to the target as the
 * last step.
 */
#include "game/cloud/remoteconfig/RemoteParameterDefault.h"

namespace engine {

void FieldCodec<RemoteParameterDefault>::assign(RemoteParameterDefault& target, const Json& value,
                                                FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("expected {\"name\": ..., \"value\": ...}");
    }
    RemoteParameterDefault read;
    for (const auto& [key, member] : value.items()) {
        if (key == "name") {
            FieldCodec<std::string>::assign(read.name, member, reader);
        } else if (key == "value") {
            FieldCodec<std::string>::assign(read.value, member, reader);
        } else {
            reader.fail("unknown member \"" + key + "\" of a remote parameter");
        }
    }
    // A missing name and an empty one look alike here, and both are reported; a missing value is
    // accepted and stays an empty text.
    if (read.name.empty()) {
        reader.fail("a remote parameter needs a name");
    }
    target = read;
}

} // namespace engine
