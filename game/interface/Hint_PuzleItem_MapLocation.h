#pragma once

#include "game/interface/Hint_PuzleItem_InfoBase.h"

// Where the item lies: the map icon of its level, unlocked by an advert and
// stored.
class Hint_PuzleItem_MapLocation : public Hint_PuzleItem_InfoBase {
public:
    static void describe(engine::TypeBuilder<Hint_PuzleItem_MapLocation>& type);

    void OnRefreshData(HintPuzleItemData& mData) override;
    void OnVideoWatched() override;
    void OnContentUnlocked() override;
    void OnContentLocked() override;

    engine::Ref<engine::Object> unlockedContentBackground;

private:
    // The map icon of the level where the item is: its first authored
    // location while it has not been moved or lies in the van, else where it
    // was left. Left as it was when the item has no location.
    void showLocationIcon();
};
