/*
 * Shows the map icon of the level the selected puzzle belongs to, once its location hint is
 * unlocked. A refresh sets the icon from the puzzle's scene and then applies locationUnlocked to
 * the visibility. After a watched advert the window controller sets and stores the flag, and the
 * panel refreshes itself to show the result.
 */
#include "game/interface/Hint_Puzle_MapLocation.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"

void Hint_Puzle_MapLocation::describe(engine::TypeBuilder<Hint_Puzle_MapLocation>& type)
{
    type.base<Hint_Puzle_InfoBase>("Hint_Puzle_InfoBase")
        .field("unlockedContentBackground", &Hint_Puzle_MapLocation::unlockedContentBackground);
}

void Hint_Puzle_MapLocation::OnRefreshData(HintPuzleData& mData)
{
    Hint_Puzle_InfoBase::OnRefreshData(mData);
    const PuzleRecordsPort* puzles = GamePorts::current().puzleRecords.get();
    if (const std::optional<PuzleRecordFacts> puzle =
            puzles ? puzles->puzleRecordNow(data->puzleName) : std::nullopt) {
        // The icon is set while the hint is still locked too; without a puzzle record it stays as
        // it was.
        setLinkedIcon(hints::mapIconOf(puzle->scene));
    }
    if (data->locationUnlocked) {
        OnContentUnlocked();
    } else {
        OnContentLocked();
    }
}

void Hint_Puzle_MapLocation::OnVideoWatched()
{
    Hint_Puzle_InfoBase::OnVideoWatched();
    if (HintsWindowController* window = HintsWindowController::instance.get()) {
        // The controller changes the record found by this name and saves it; the refresh that
        // follows reads the flag through data.
        window->OnUnlockPuzleLocation(data->puzleName);
    }
    OnRefreshData(*data);
}

void Hint_Puzle_MapLocation::OnContentUnlocked()
{
    hints::show(videoButton, false);
    hints::show(linkedIcon, true);
    hints::show(informationText, true);
    hints::show(unlockedContentBackground, true);
}

void Hint_Puzle_MapLocation::OnContentLocked()
{
    // The base runs first so that the visibility set below has the last word.
    Hint_Puzle_InfoBase::OnContentLocked();
    hints::show(videoButton, true);
    hints::show(linkedIcon, false);
    hints::show(informationText, false);
    hints::show(unlockedContentBackground, false);
}
