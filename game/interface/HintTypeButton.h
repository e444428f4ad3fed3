#pragma once

#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"
#include "game/shared/GameFlowTypes.h"

namespace engine {
class Object;
}
class ScrollController;

// One tab of the hint window: its button (with an image, tinted by whether
// it is the current tab), the hint type it shows, its entry list, its
// content panels and the scroll controller that moves the list to an entry.
struct HintTypeButton {
    engine::Ref<engine::Object> button;
    HintType hintType = HintType::ITEM;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> infoContent;
    engine::Ref<ScrollController> scrollController;
};

// Authored as {"button": {"ref": 9110}, "hintType": "ITEM", "content": {"ref": 9111},
// "infoContent": {"ref": 9112}, "scrollController": {"ref": 9113, "component":
// "ScrollController"}}; every key may be left out.
template <>
struct engine::FieldCodec<HintTypeButton> {
    static void assign(HintTypeButton& target, const Json& value, FieldReader& reader);
};
