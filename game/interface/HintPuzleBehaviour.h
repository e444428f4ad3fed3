#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/HintPuzleData.h"

namespace engine {
class Button;
class Image;
class LocalizedText;
class Object;
} // namespace engine

// A row of the hint window's puzzle list: the puzzle's name and icon, the
// selection highlight and a star once its three stored hints are unlocked.
// A tap selects it.
class HintPuzleBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HintPuzleBehaviour>& type);

    void awake() override;

    // Shows the record (kept by reference: it is the window's) and its puzzle.
    void OnInitialize(HintPuzleData& d);
    void CheckCompleted();
    void OnClickedItem();
    void OnSelect();
    void OnUnselect();

    engine::Ref<engine::LocalizedText> nameText;
    engine::Ref<engine::Image> icon;
    HintPuzleData* hintData = nullptr;
    engine::Ref<engine::Object> selection;
    engine::Ref<engine::Object> button;
    engine::Ref<engine::Object> star_completed;
    engine::Ref<engine::Button> btn;
};
