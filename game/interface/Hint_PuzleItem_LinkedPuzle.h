#pragma once

#include "game/interface/Hint_PuzleItem_InfoBase.h"

// Which puzzle uses the item: the puzzle's icon as a button to its entry.
// Unlocking it unlocks the puzzle's linked-items hint too, and both are
// stored.
class Hint_PuzleItem_LinkedPuzle : public Hint_PuzleItem_InfoBase {
public:
    static void describe(engine::TypeBuilder<Hint_PuzleItem_LinkedPuzle>& type);

    void OnRefreshData(HintPuzleItemData& mData) override;
    void ClickIconEventRegister() override;
    void OnClickLinkedIcon() override;
    void OnVideoWatched() override;
    void OnContentUnlocked() override;
    void OnContentLocked() override;

    engine::Ref<engine::Object> linkedButton;
};
