#pragma once

#include <string>

#include "engine/core/FieldReader.h"

// One line of a cutscene's subtitles: its translation key.
struct CutSceneSubtitleItem {
    std::string subtitleKey;
};

// Authored as {"subtitleKey": "cutscene0_line1"}.
template <>
struct engine::FieldCodec<CutSceneSubtitleItem> {
    static void assign(CutSceneSubtitleItem& target, const Json& value, FieldReader& reader);
};
