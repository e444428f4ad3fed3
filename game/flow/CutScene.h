#pragma once

#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"

namespace engine {
class TimelineDirector;
}

// One cutscene of the cutscene scene: its number and its director.
struct CutScene {
    int cutSceneID = 0;
    engine::Ref<engine::TimelineDirector> cutscene;
};

// Authored as {"cutSceneID": 0, "cutscene": {"ref": id, "component": "TimelineDirector"}}.
template <>
struct engine::FieldCodec<CutScene> {
    static void assign(CutScene& target, const Json& value, FieldReader& reader);
};
