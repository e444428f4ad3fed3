#pragma once

#include "game/interface/HintInfoPanelBase.h"
#include "game/interface/HintPuzleData.h"

// A panel of the hint window's puzzle tab: refreshed with the selected puzzle's
// hint record, and asking the window for the advert that unlocks it.
class Hint_Puzle_InfoBase : public HintInfoPanelBase {
public:
    static void describe(engine::TypeBuilder<Hint_Puzle_InfoBase>& type);

    // Shows the panel for the record (kept by reference: it is the window's).
    virtual void OnRefreshData(HintPuzleData& mData);
    void OnClickVideoButton() override;

    HintPuzleData* data = nullptr;
};
