/*
 * Shows the selected puzzle's description once its hint is unlocked. A refresh looks the puzzle
 * up, translates its description key and then sets the visibility from infoUnlocked. After a
 * watched advert the window controller sets and stores that flag, and another refresh reveals the
 * text.
 */
#include "game/interface/Hint_Puzle_Description.h"

#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"

void Hint_Puzle_Description::describe(engine::TypeBuilder<Hint_Puzle_Description>& type)
{
    type.base<Hint_Puzle_InfoBase>("Hint_Puzle_InfoBase")
        .field("unlockedContentBackground", &Hint_Puzle_Description::unlockedContentBackground);
}

void Hint_Puzle_Description::OnRefreshData(HintPuzleData& mData)
{
    Hint_Puzle_InfoBase::OnRefreshData(mData);
    const PuzleRecordsPort* puzles = GamePorts::current().puzleRecords.get();
    const std::optional<PuzleRecordFacts> puzle =
        puzles ? puzles->puzleRecordNow(data->puzleName) : std::nullopt;
    // The text is filled in while the hint is still locked, as only its visibility depends on the
    // flag. Without a record the label keeps its earlier text.
    if (puzle && informationText) {
        informationText->setText(
            engine::Runtime::current()->service<engine::Localization>().translate(puzle->descriptionKey));
    }
    if (data->infoUnlocked) {
        OnContentUnlocked();
    } else {
        OnContentLocked();
    }
}

void Hint_Puzle_Description::OnVideoWatched()
{
    Hint_Puzle_InfoBase::OnVideoWatched();
    if (HintsWindowController* window = HintsWindowController::instance.get()) {
        // The controller sets infoUnlocked in its own record; data has to point to that same
        // record for the refresh below to see it.
        window->OnUnlockPuzleDescription(data->puzleName);
    }
    OnRefreshData(*data);
}

void Hint_Puzle_Description::OnContentUnlocked()
{
    hints::show(videoButton, false);
    hints::show(informationText, true);
    hints::show(unlockedContentBackground, true);
}

void Hint_Puzle_Description::OnContentLocked()
{
    Hint_Puzle_InfoBase::OnContentLocked();
    hints::show(videoButton, true);
    hints::show(informationText, false);
    hints::show(unlockedContentBackground, false);
}
