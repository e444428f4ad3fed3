#pragma once

#include <vector>

#include "game/interface/Hint_Puzle_InfoBase.h"

// Which items the puzzle needs: one icon per item (a button to its entry).
// Unlocking it unlocks the linked-puzzle hint of each of those items too,
// and all are stored.
class Hint_Puzle_LinkedItem : public Hint_Puzle_InfoBase {
public:
    static void describe(engine::TypeBuilder<Hint_Puzle_LinkedItem>& type);

    void OnRefreshData(HintPuzleData& mData) override;
    void OnVideoWatched() override;
    void OnContentUnlocked() override;
    void OnContentLocked() override;
    // An icon button: selects the item tab and the entry of that item.
    void OnClickLinkedIconWithID(int id);
    // With true, the icon of each item shows (and the text under one item);
    // with false every icon and the text hide.
    void SetActiveLinkedItems(bool t);

    engine::Ref<engine::Object> linkedButton;
    std::vector<engine::Ref<engine::Image>> linkedIcons;

private:
    bool hasItemAt(std::size_t i) const;
    void showItemIcons();
};
