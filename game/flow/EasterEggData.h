#pragma once

#include <string>

#include "engine/core/FieldReader.h"

// One channel of the room computer and the cinema screen: the name the
// player types, the name shown, the video it plays and a note for the
// authors.
struct EasterEggData {
    std::string channelKey;
    std::string channelName;
    std::string videoURL;
    std::string comment;
};

// Authored as {"channelKey", "channelName", "videoURL", "comment"}.
template <>
struct engine::FieldCodec<EasterEggData> {
    static void assign(EasterEggData& target, const Json& value, FieldReader& reader);
};
