/*
 * Ties a puzzle panel to the selected record and passes a press of its advert button on to the
 * window controller.
 */
#include "game/interface/Hint_Puzle_InfoBase.h"

#include "engine/core/EnumNames.h"
#include "game/interface/HintsWindowController.h"

void Hint_Puzle_InfoBase::describe(engine::TypeBuilder<Hint_Puzle_InfoBase>& type)
{
    type.base<HintInfoPanelBase>("HintInfoPanelBase");
}

void Hint_Puzle_InfoBase::OnRefreshData(HintPuzleData& mData)
{
    // Derived panels read data straight after calling this method, so it must be set here, and the
    // record must stay in place while the panel uses it.
    data = &mData;
    showFor();
}

void Hint_Puzle_InfoBase::OnClickVideoButton()
{
    if (HintsWindowController* window = HintsWindowController::instance.get()) {
        window->OnWatchVideoForHint(*this, engine::enumName(placementName));
    }
}
