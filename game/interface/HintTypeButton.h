#pragma once

#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"
#include "game/shared/GameFlowTypes.h"

namespace engine {
class Object;
}

// One tab of the hint window: its button (with an image, tinted by whether
// it is the current tab), the hint type it shows, its entry list and its
// content panels. The list is a plain column of entries.
struct HintTypeButton {
    engine::Ref<engine::Object> button;
    HintType hintType = HintType::ITEM;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> infoContent;
};

// Authored as {"button": {"ref": 9110}, "hintType": "ITEM", "content": {"ref": 9111},
// "infoContent": {"ref": 9112}}; every key may be left out.
template <>
struct engine::FieldCodec<HintTypeButton> {
    static void assign(HintTypeButton& target, const Json& value, FieldReader& reader);
};
