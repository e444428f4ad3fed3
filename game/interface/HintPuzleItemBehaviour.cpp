/*
 * Fills one item row from its hint record and from the item's record, then sizes the icon to its
 * picture. The hint record is kept by pointer, so CheckCompleted sees flags changed after
 * OnInitialize, while the item's record is held in the row as an optional. Taps go to the window
 * with the row itself, and the highlight changes only through OnSelect and OnUnselect.
 */
#include "game/interface/HintPuzleItemBehaviour.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"

namespace {
constexpr const char* kNoButton = "El hint de item no encuentra el Button";
constexpr const char* kItemCardTerm = "item_card";
constexpr const char* kSelectSound = "click_switch";
} // namespace

void HintPuzleItemBehaviour::describe(engine::TypeBuilder<HintPuzleItemBehaviour>& type)
{
    type.field("nameText", &HintPuzleItemBehaviour::nameText)
        .field("icon", &HintPuzleItemBehaviour::icon)
        .field("selection", &HintPuzleItemBehaviour::selection)
        .field("button", &HintPuzleItemBehaviour::button)
        .field("starCompleted", &HintPuzleItemBehaviour::starCompleted)
        .method("OnClickedItem", &HintPuzleItemBehaviour::OnClickedItem);
}

void HintPuzleItemBehaviour::awake()
{
    btn = button ? button->getComponent<engine::Button>() : engine::Ref<engine::Button>{};
    if (!btn) {
        engine::Log::warning(kNoButton, logName());
        return;
    }
    // The listener checks this reference before using the row, and a tap on an emptied one does
    // nothing.
    const engine::Ref<HintPuzleItemBehaviour> self{*this};
    btn->onClick.removeAllRuntimeListeners();
    btn->onClick.addListener([self] {
        if (self) {
            self->OnClickedItem();
        }
    });
}

void HintPuzleItemBehaviour::OnInitialize(HintPuzleItemData& mData)
{
    hintData = &mData;
    const ItemRecordsPort* items = GamePorts::current().itemRecords.get();
    // Replaced on each call, so a row given a new record never keeps the facts of the former item.
    data = items ? items->puzleItemRecordNow(mData.puzleItemName) : std::nullopt;
    if (!data) {
        engine::Log::warning("No se ha encontrado el item " + engine::enumName(mData.puzleItemName),
                             logName());
    }
    if (nameText) {
        // NONE is tested before the record, so the item card gets its own term whether or not a
        // record was found. Another item without a record keeps the name already shown.
        if (mData.puzleItemName == PuzleItemName::NONE) {
            nameText->setKey(kItemCardTerm);
        } else if (data) {
            nameText->setKey(data->nameKey);
        }
    }
    showIcon(data ? data->icon : std::string());
    CheckCompleted();
}

void HintPuzleItemBehaviour::showIcon(const std::string& sprite)
{
    if (!icon) {
        return;
    }
    // The name is passed on even when empty, but the size is then left as it was, since there is
    // no picture to measure.
    icon->setSprite(sprite);
    if (sprite.empty()) {
        return;
    }
    const auto rect = icon->getComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    // The present size stands in when the library has no texture for the sprite; it is still
    // clamped below.
    engine::Vector2 size = rect->sizeDelta();
    if (const std::shared_ptr<const engine::Texture> picture =
            engine::Runtime::current()->service<engine::TextureLibrary>().sprite(sprite)) {
        size = engine::Vector2{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    }
    // Each side is clamped by itself, so the proportions can change: a 128 by 40 picture becomes
    // 70 by 50, while 60 by 64 stays as it is.
    rect->setSizeDelta(engine::Vector2{std::clamp(size.x, kMinIconSide, kMaxIconSide),
                                       std::clamp(size.y, kMinIconSide, kMaxIconSide)});
}

void HintPuzleItemBehaviour::CheckCompleted()
{
    // Two flags decide the star; unlocked and the two booster flags do not count.
    hints::show(starCompleted, hintData && hintData->locationUnlocked && hintData->linkedPuzleUnlocked);
}

void HintPuzleItemBehaviour::OnClickedItem()
{
    if (HintsWindowController* window = HintsWindowController::instance.get()) {
        window->OnSelectedPuzleItem(*this);
    }
}

void HintPuzleItemBehaviour::OnSelect()
{
    hints::show(selection, true);
    hints::playSound(kSelectSound);
}

void HintPuzleItemBehaviour::OnUnselect()
{
    hints::show(selection, false);
}
