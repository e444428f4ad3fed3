#pragma once

#include "game/interface/Hint_Puzle_InfoBase.h"

// What the puzzle asks of the player: the translation of its description,
// unlocked by an advert and stored.
class Hint_Puzle_Description : public Hint_Puzle_InfoBase {
public:
    static void describe(engine::TypeBuilder<Hint_Puzle_Description>& type);

    void OnRefreshData(HintPuzleData& mData) override;
    void OnVideoWatched() override;
    void OnContentUnlocked() override;
    void OnContentLocked() override;

    engine::Ref<engine::Object> unlockedContentBackground;
};
