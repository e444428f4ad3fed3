#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/HintPuzleItemData.h"
#include "game/shared/HintRecordPorts.h"

namespace engine {
class Button;
class Image;
class LocalizedText;
class Object;
} // namespace engine

// A row of the hint window's item list: the item's name and icon, the
// selection highlight and a star once both stored hints of the item are
// unlocked. A tap selects it.
class HintPuzleItemBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HintPuzleItemBehaviour>& type);

    // The icon's sides are held between these, in interface units.
    static constexpr float kMinIconSide = 50.0f;
    static constexpr float kMaxIconSide = 70.0f;

    void awake() override;

    // Shows the record (kept by reference: it is the window's) and its item.
    void OnInitialize(HintPuzleItemData& mData);
    void CheckCompleted();
    void OnClickedItem();
    void OnSelect();
    void OnUnselect();

    engine::Ref<engine::LocalizedText> nameText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Object> selection;
    HintPuzleItemData* hintData = nullptr;
    std::optional<PuzleItemRecordFacts> data;
    engine::Ref<engine::Object> button;
    engine::Ref<engine::Object> starCompleted;
    engine::Ref<engine::Button> btn;

private:
    // The icon at its sprite's own size, each side held in range.
    void showIcon(const std::string& sprite);
};
