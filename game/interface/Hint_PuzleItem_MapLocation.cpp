/*
 * Shows the map icon of the level where the selected item can be found, and keeps it hidden until
 * the location hint is unlocked. A refresh picks the icon first and then shows or hides the
 * content by the record's locationUnlocked flag. After a watched advert the window controller sets
 * and stores that flag, and a second refresh reveals the icon.
 */
#include "game/interface/Hint_PuzleItem_MapLocation.h"

#include "engine/base/Log.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"

void Hint_PuzleItem_MapLocation::describe(engine::TypeBuilder<Hint_PuzleItem_MapLocation>& type)
{
    type.base<Hint_PuzleItem_InfoBase>("Hint_PuzleItem_InfoBase")
        .field("unlockedContentBackground", &Hint_PuzleItem_MapLocation::unlockedContentBackground);
}

void Hint_PuzleItem_MapLocation::OnRefreshData(HintPuzleItemData& mData)
{
    Hint_PuzleItem_InfoBase::OnRefreshData(mData);
    // The icon is picked before the lock state is applied, so it is already right when
    // OnContentUnlocked shows it.
    showLocationIcon();
    if (data->locationUnlocked) {
        OnContentUnlocked();
    } else {
        OnContentLocked();
    }
}

void Hint_PuzleItem_MapLocation::showLocationIcon()
{
    const ItemRecordsPort* items = GamePorts::current().itemRecords.get();
    const std::optional<PuzleItemRecordFacts> item =
        items ? items->puzleItemRecordNow(data->puzleItemName) : std::nullopt;
    // Without a registry or a record for the item, the icon keeps its previous picture and nothing
    // is logged.
    if (!item) {
        return;
    }
    if (item->isDirty && !item->insideVan) {
        setLinkedIcon(hints::mapIconOf(item->lastLeftScene));
    } else if (item->firstLocationScene) {
        setLinkedIcon(hints::mapIconOf(*item->firstLocationScene));
    } else {
        engine::Log::error("No se ha conseguido un icono de mapa para el item " +
                               engine::enumName(data->puzleItemName),
                           logName());
    }
}

void Hint_PuzleItem_MapLocation::OnVideoWatched()
{
    Hint_PuzleItem_InfoBase::OnVideoWatched();
    if (HintsWindowController* window = HintsWindowController::instance.get()) {
        // The flag is not set here: the controller finds the record by name, sets locationUnlocked
        // and saves, and the refresh below reads it back through data.
        window->OnUnlockLocationOfItem(data->puzleItemName);
    }
    OnRefreshData(*data);
}

void Hint_PuzleItem_MapLocation::OnContentUnlocked()
{
    hints::show(videoButton, false);
    hints::show(linkedIcon, true);
    hints::show(informationText, true);
    hints::show(unlockedContentBackground, true);
}

void Hint_PuzleItem_MapLocation::OnContentLocked()
{
    // The base runs first so that the visibility set below has the last word.
    Hint_PuzleItem_InfoBase::OnContentLocked();
    hints::show(videoButton, true);
    hints::show(linkedIcon, false);
    hints::show(informationText, false);
    hints::show(unlockedContentBackground, false);
}
