#pragma once

#include "game/interface/Hint_Puzle_InfoBase.h"

// Where the puzzle is: the map icon of its level, unlocked by an advert and
// stored.
class Hint_Puzle_MapLocation : public Hint_Puzle_InfoBase {
public:
    static void describe(engine::TypeBuilder<Hint_Puzle_MapLocation>& type);

    void OnRefreshData(HintPuzleData& mData) override;
    void OnVideoWatched() override;
    void OnContentUnlocked() override;
    void OnContentLocked() override;

    engine::Ref<engine::Object> unlockedContentBackground;
};
