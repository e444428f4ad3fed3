/*
 * Ties a panel to the selected item's record and passes video taps to the window, with the panel
 * itself and its placement's name as text; without a window a tap does nothing.
 */
#include "game/interface/Hint_PuzleItem_InfoBase.h"

#include "engine/core/EnumNames.h"
#include "game/interface/HintsWindowController.h"

void Hint_PuzleItem_InfoBase::describe(engine::TypeBuilder<Hint_PuzleItem_InfoBase>& type)
{
    type.base<HintInfoPanelBase>("HintInfoPanelBase");
}

void Hint_PuzleItem_InfoBase::OnRefreshData(HintPuzleItemData& mData)
{
    data = &mData;
    showFor();
}

void Hint_PuzleItem_InfoBase::OnClickVideoButton()
{
    if (HintsWindowController* window = HintsWindowController::instance.get()) {
        window->OnWatchVideoForHint(*this, engine::enumName(placementName));
    }
}
