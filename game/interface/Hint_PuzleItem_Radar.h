#pragma once

#include <optional>

#include "game/interface/Hint_PuzleItem_InfoBase.h"
#include "game/shared/HintRecordPorts.h"

// The radar to the item, unlocked by an advert for this game only: its
// button switches the HUD's radar on and off. It works only in the level
// where the item lies and while the player does not hold it.
class Hint_PuzleItem_Radar : public Hint_PuzleItem_InfoBase {
public:
    static void describe(engine::TypeBuilder<Hint_PuzleItem_Radar>& type);

    void OnRefreshData(HintPuzleItemData& mData) override;
    void ClickIconEventRegister() override;
    void OnClickLinkedIcon() override;
    void OnVideoWatched() override;
    void OnContentUnlocked() override;
    void OnContentLocked() override;
    void OnUnlockContent();

    // The item can be followed from here: in a level, not in the hand, and
    // lying in the level being played.
    bool CanReachTarget() const;
    // Applies the radar flag (a tap first inverts it) to the panel and to
    // the HUD's radar.
    void UpdateRadarState(bool onlyUpdate);
    // The item's registry record; none without one.
    std::optional<PuzleItemRecordFacts> GetFixedItemData() const;

    engine::Ref<engine::Text> radarEnabledText;
    engine::Ref<engine::Object> linkedButton;

private:
    void showRadarDistance();
};
