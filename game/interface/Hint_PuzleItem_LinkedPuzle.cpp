/*
 * Shows which puzzle uses the selected item, as an icon that leads to that puzzle once unlocked.
 * Each refresh picks the locked or unlocked layout from the record's linkedPuzleUnlocked flag. A
 * watched video sets that flag, refreshes the panel and then tells the window, so OnRefreshData
 * has to come before OnVideoWatched.
 */
#include "game/interface/Hint_PuzleItem_LinkedPuzle.h"

#include "engine/ui/Button.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"

namespace {
constexpr const char* kNoLinkedButton = "El botón de linked icon no tiene Button";
} // namespace

void Hint_PuzleItem_LinkedPuzle::describe(engine::TypeBuilder<Hint_PuzleItem_LinkedPuzle>& type)
{
    type.base<Hint_PuzleItem_InfoBase>("Hint_PuzleItem_InfoBase")
        .field("linkedButton", &Hint_PuzleItem_LinkedPuzle::linkedButton);
}

void Hint_PuzleItem_LinkedPuzle::ClickIconEventRegister()
{
    // The returned button is not kept, since this panel shows or hides the whole linkedButton
    // element instead.
    wireButton(linkedButton, &HintInfoPanelBase::OnClickLinkedIcon, kNoLinkedButton);
}

void Hint_PuzleItem_LinkedPuzle::OnRefreshData(HintPuzleItemData& mData)
{
    // Goes first because it sets data, which the lines below read.
    Hint_PuzleItem_InfoBase::OnRefreshData(mData);
    const PuzleRecordsPort* puzles = GamePorts::current().puzleRecords.get();
    if (const std::optional<PuzleRecordFacts> puzle =
            puzles ? puzles->puzleRecordNow(data->linkedPuzle) : std::nullopt) {
        setLinkedIcon(puzle->icon);
    }
    if (data->linkedPuzleUnlocked) {
        OnContentUnlocked();
    } else {
        OnContentLocked();
    }
}

void Hint_PuzleItem_LinkedPuzle::OnClickLinkedIcon()
{
    HintsWindowController* window = HintsWindowController::instance.get();
    if (!window || !data) {
        return;
    }
    window->OnSelecthintType(HintType::PUZLE, false);
    window->OnSelectedPuzle(data->linkedPuzle);
}

void Hint_PuzleItem_LinkedPuzle::OnVideoWatched()
{
    Hint_PuzleItem_InfoBase::OnVideoWatched();
    // Set before the refresh, which would otherwise choose the locked layout again.
    data->linkedPuzleUnlocked = true;
    OnRefreshData(*data);
    if (HintsWindowController* window = HintsWindowController::instance.get()) {
        window->OnUnlockPuzleLinkedPuzleItem(data->linkedPuzle);
    }
}

void Hint_PuzleItem_LinkedPuzle::OnContentUnlocked()
{
    hints::show(videoButton, false);
    hints::show(linkedButton, true);
}

void Hint_PuzleItem_LinkedPuzle::OnContentLocked()
{
    Hint_PuzleItem_InfoBase::OnContentLocked();
    // Brought back explicitly, as an unlocked record shown earlier in this panel will have hidden
    // it.
    hints::show(videoButton, true);
    hints::show(linkedButton, false);
}
