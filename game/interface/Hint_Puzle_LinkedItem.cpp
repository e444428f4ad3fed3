/*
 * Shows an icon for each item the puzzle needs and leads from an icon to that item's entry. Icons
 * and items are matched by position, so linkedIcons[i] stands for linkedPuzleItems[i] and surplus
 * icons are hidden. An unlock sets the flag in the puzzle's record and then has the controller
 * unlock the other side of the link, the linked-puzzle hint of each item.
 */
#include "game/interface/Hint_Puzle_LinkedItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"

void Hint_Puzle_LinkedItem::describe(engine::TypeBuilder<Hint_Puzle_LinkedItem>& type)
{
    type.base<Hint_Puzle_InfoBase>("Hint_Puzle_InfoBase")
        .field("linkedButton", &Hint_Puzle_LinkedItem::linkedButton)
        .field("linkedIcons", &Hint_Puzle_LinkedItem::linkedIcons)
        .method("OnClickLinkedIconWithID", &Hint_Puzle_LinkedItem::OnClickLinkedIconWithID);
}

void Hint_Puzle_LinkedItem::OnRefreshData(HintPuzleData& mData)
{
    Hint_Puzle_InfoBase::OnRefreshData(mData);
    if (data->linkedItemUnlocked) {
        OnContentUnlocked();
    } else {
        OnContentLocked();
    }
    // A puzzle that needs no item has nothing to unlock here.
    if (data->linkedPuzleItems.empty()) {
        OnContentUnlocked();
        SetActiveLinkedItems(false);
        object().setActive(false);
        // Leaving here keeps the icon and button steps below from running for a panel that has
        // just been switched off.
        return;
    }
    showItemIcons();
    if (linkedButton) {
        if (const auto button = linkedButton->getComponent<engine::Button>()) {
            // The shared button works only for exactly one item; with two or more the choice is
            // left to the separate icons.
            button->setInteractable(data->linkedPuzleItems.size() == 1);
        }
    }
}

bool Hint_Puzle_LinkedItem::hasItemAt(std::size_t i) const
{
    // The size is tested before the element is read, since there may be more icons than items:
    // with four icons and two items, slots 2 and 3 give false. A NONE in the list counts as no
    // item. data must be set.
    return i < data->linkedPuzleItems.size() && data->linkedPuzleItems[i] != PuzleItemName::NONE;
}

void Hint_Puzle_LinkedItem::showItemIcons()
{
    const ItemRecordsPort* items = GamePorts::current().itemRecords.get();
    for (std::size_t i = 0; i < linkedIcons.size(); ++i) {
        const engine::Ref<engine::Image>& image = linkedIcons[i];
        if (!image) {
            continue;
        }
        if (!hasItemAt(i)) {
            hints::show(image, false);
            continue;
        }
        hints::show(image, true);
        if (const auto item = items ? items->puzleItemRecordNow(data->linkedPuzleItems[i]) : std::nullopt) {
            image->setSprite(item->icon);
        }
    }
}

void Hint_Puzle_LinkedItem::SetActiveLinkedItems(bool t)
{
    for (std::size_t i = 0; i < linkedIcons.size(); ++i) {
        // hasItemAt reads data without a check, so t and data have to be tested before it.
        hints::show(linkedIcons[i], t && data && hasItemAt(i));
    }
    hints::show(informationText, t && data && data->linkedPuzleItems.size() < 2);
}

void Hint_Puzle_LinkedItem::OnClickLinkedIconWithID(int id)
{
    HintsWindowController* window = HintsWindowController::instance.get();
    // Valid ids run from 0 to the size less one; with three items an id of 3 is refused.
    if (!window || !data || id < 0 || static_cast<std::size_t>(id) >= data->linkedPuzleItems.size()) {
        return;
    }
    // The tab is switched first because selecting the entry scrolls the list of whichever tab is
    // current.
    window->OnSelecthintType(HintType::ITEM, false);
    window->OnSelectedPuzleItem(data->linkedPuzleItems[static_cast<std::size_t>(id)]);
}

void Hint_Puzle_LinkedItem::OnVideoWatched()
{
    Hint_Puzle_InfoBase::OnVideoWatched();
    // Set before the loop below, because each unlock there saves the whole document and must
    // already find this flag in the record.
    data->linkedItemUnlocked = true;
    OnRefreshData(*data);
    HintsWindowController* window = HintsWindowController::instance.get();
    if (!window) {
        return;
    }
    bool stored = false;
    for (const PuzleItemName item : data->linkedPuzleItems) {
        // Items without a hint record are passed over, so stored tells whether at least one save
        // has taken place.
        if (window->GetHintPuzleItemByName(item)) {
            window->OnUnlockPuzleItemLinkedPuzle(item);
            stored = true;
        }
    }
    // The unlock was paid for: it is stored even when no item has a hint.
    if (!stored) {
        window->SaveHintsToDisk();
    }
}

void Hint_Puzle_LinkedItem::OnContentUnlocked()
{
    hints::show(videoButton, false);
    SetActiveLinkedItems(true);
}

void Hint_Puzle_LinkedItem::OnContentLocked()
{
    Hint_Puzle_InfoBase::OnContentLocked();
    hints::show(videoButton, true);
    SetActiveLinkedItems(false);
}
