#pragma once

#include <string>

#include "engine/core/FieldReader.h"

// One remote parameter of the game with its in-app default text.
struct RemoteParameterDefault {
    std::string name;
    std::string value;
};

namespace engine {

// Authored as {"name": "startUpAdvertWaitSeconds", "value": "10"}.
template <>
struct FieldCodec<RemoteParameterDefault> {
    static void assign(RemoteParameterDefault& target, const Json& value, FieldReader& reader);
};

} // namespace engine
