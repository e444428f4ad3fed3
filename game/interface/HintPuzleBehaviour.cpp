/*
 * Fills one puzzle row from its hint record and from the puzzle's own record, reached through the
 * records port. The row keeps a pointer to the hint record, and CheckCompleted reads the flags
 * through it whenever it is called. A tap does not highlight the row; it hands the row to the
 * window, while OnSelect and OnUnselect change the highlight.
 */
#include "game/interface/HintPuzleBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"

namespace {
constexpr const char* kNoButton = "El hint de puzle no encuentra el Button";
constexpr const char* kSelectSound = "click_switch";
} // namespace

void HintPuzleBehaviour::describe(engine::TypeBuilder<HintPuzleBehaviour>& type)
{
    type.field("nameText", &HintPuzleBehaviour::nameText)
        .field("icon", &HintPuzleBehaviour::icon)
        .field("selection", &HintPuzleBehaviour::selection)
        .field("button", &HintPuzleBehaviour::button)
        .field("star_completed", &HintPuzleBehaviour::star_completed)
        .method("OnClickedItem", &HintPuzleBehaviour::OnClickedItem);
}

void HintPuzleBehaviour::awake()
{
    btn = button ? button->getComponent<engine::Button>() : engine::Ref<engine::Button>{};
    if (!btn) {
        engine::Log::warning(kNoButton, logName());
        return;
    }
    const engine::Ref<HintPuzleBehaviour> self{*this};
    // Earlier runtime listeners go first, so one tap gives one OnClickedItem call.
    btn->onClick.removeAllRuntimeListeners();
    btn->onClick.addListener([self] {
        if (self) {
            self->OnClickedItem();
        }
    });
}

void HintPuzleBehaviour::OnInitialize(HintPuzleData& d)
{
    // Only the address is kept, so the record must stay alive and in place for as long as the row
    // may read it.
    hintData = &d;
    const PuzleRecordsPort* puzles = GamePorts::current().puzleRecords.get();
    // A missing port and an unknown puzzle both end as nullopt; the row then keeps the name and
    // icon it had, and a warning is logged.
    const std::optional<PuzleRecordFacts> puzle = puzles ? puzles->puzleRecordNow(d.puzleName) : std::nullopt;
    engine::Log::info("Initialize hint puzle = " + engine::enumName(d.puzleName), logName());
    if (!puzle) {
        engine::Log::warning("no puzzle record for the hint of " + engine::enumName(d.puzleName), logName());
    } else {
        if (nameText) {
            nameText->setKey(puzle->nameKey);
        }
        if (icon) {
            icon->setSprite(puzle->icon);
        }
    }
    CheckCompleted();
}

void HintPuzleBehaviour::CheckCompleted()
{
    // All three flags are needed: info and location unlocked with the linked item still locked
    // gives no star. The record's fourth flag, unlocked, has no part in it.
    hints::show(star_completed, hintData && hintData->infoUnlocked && hintData->linkedItemUnlocked &&
                                    hintData->locationUnlocked);
}

void HintPuzleBehaviour::OnClickedItem()
{
    if (HintsWindowController* window = HintsWindowController::instance.get()) {
        window->OnSelectedPuzle(*this);
    }
}

void HintPuzleBehaviour::OnSelect()
{
    hints::show(selection, true);
    hints::playSound(kSelectSound);
}

void HintPuzleBehaviour::OnUnselect()
{
    hints::show(selection, false);
}
