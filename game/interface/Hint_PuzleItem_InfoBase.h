#pragma once

#include "game/interface/HintInfoPanelBase.h"
#include "game/interface/HintPuzleItemData.h"

// A panel of the hint window's item tab: refreshed with the selected item's
// hint record, and asking the window for the advert that unlocks it.
class Hint_PuzleItem_InfoBase : public HintInfoPanelBase {
public:
    static void describe(engine::TypeBuilder<Hint_PuzleItem_InfoBase>& type);

    // Shows the panel for the record (kept by reference: it is the window's).
    virtual void OnRefreshData(HintPuzleItemData& mData);
    void OnClickVideoButton() override;

    HintPuzleItemData* data = nullptr;
};
