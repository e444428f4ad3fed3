/*
 * Drives the panel that switches the distance radar for the selected item on and off. Two flags in
 * the item's record hold the state: locationBoosterUnlocked decides whether the radar button is
 * offered, locationBoosterEnabled whether the radar runs. A refresh of an unlocked panel and a tap
 * both end in UpdateRadarState, which checks that the item can be reached, repaints the panel and
 * tells the window controller to start or stop following.
 */
#include "game/interface/Hint_PuzleItem_Radar.h"

#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintsWindowController.h"
#include "game/shared/GamePorts.h"

namespace {
constexpr const char* kNoLinkedButton = "El botón de linked icon no tiene Button";
constexpr const char* kInUseKey = "hints_radar_inuse";
} // namespace

void Hint_PuzleItem_Radar::describe(engine::TypeBuilder<Hint_PuzleItem_Radar>& type)
{
    type.base<Hint_PuzleItem_InfoBase>("Hint_PuzleItem_InfoBase")
        .field("radarEnabledText", &Hint_PuzleItem_Radar::radarEnabledText)
        .field("linkedButton", &Hint_PuzleItem_Radar::linkedButton)
        .method("OnUnlockContent", &Hint_PuzleItem_Radar::OnUnlockContent);
}

void Hint_PuzleItem_Radar::ClickIconEventRegister()
{
    wireButton(linkedButton, &HintInfoPanelBase::OnClickLinkedIcon, kNoLinkedButton);
}

// Asks the registry on each call instead of keeping a copy, so an item moved since the last
// refresh is judged by its present place. Gives none before the first refresh, when data is still
// null.
std::optional<PuzleItemRecordFacts> Hint_PuzleItem_Radar::GetFixedItemData() const
{
    const ItemRecordsPort* items = GamePorts::current().itemRecords.get();
    return items && data ? items->puzleItemRecordNow(data->puzleItemName) : std::nullopt;
}

void Hint_PuzleItem_Radar::OnRefreshData(HintPuzleItemData& mData)
{
    Hint_PuzleItem_InfoBase::OnRefreshData(mData);
    const std::optional<PuzleItemRecordFacts> item = GetFixedItemData();
    // An item that is not dirty gets no radar unless locationTipAvailableSinceStart is set.
    // Switching the panel off does not end the method: the state below is still applied, so an
    // unlocked radar whose item can no longer be reached is turned off as well.
    if (!item || (!item->isDirty && !item->locationTipAvailableSinceStart)) {
        object().setActive(false);
    }
    if (data->locationBoosterUnlocked) {
        OnContentUnlocked();
    } else {
        OnContentLocked();
    }
}

void Hint_PuzleItem_Radar::OnClickLinkedIcon()
{
    // UpdateRadarState reads data without a check, so a tap before the first refresh has to stop
    // here.
    if (data) {
        UpdateRadarState(false);
    }
}

void Hint_PuzleItem_Radar::OnVideoWatched()
{
    Hint_PuzleItem_InfoBase::OnVideoWatched();
    OnUnlockContent();
}

void Hint_PuzleItem_Radar::OnUnlockContent()
{
    if (!data) {
        return;
    }
    // The flag changes in memory only and nothing is saved; HintsWindowController::ResetData
    // clears it again.
    data->locationBoosterUnlocked = true;
    OnRefreshData(*data);
}

void Hint_PuzleItem_Radar::OnContentUnlocked()
{
    hints::show(videoButton, false);
    hints::show(linkedIcon, true);
    hints::show(linkedButton, true);
    // With true the flag is applied but not inverted, so a refresh never acts like a tap.
    UpdateRadarState(true);
}

void Hint_PuzleItem_Radar::OnContentLocked()
{
    // The advert is offered only while the radar could work at once; otherwise the warning shows
    // instead of the video button.
    const bool reach = CanReachTarget();
    hints::show(videoButton, reach);
    hints::show(warningText, !reach);
    hints::show(linkedButton, false);
}

bool Hint_PuzleItem_Radar::CanReachTarget() const
{
    const GameScene level = hints::currentScene();
    if (level == GameScene::MENU || !data) {
        return false;
    }
    const PlayerPort* player = GamePorts::current().player.get();
    if (player && player->carriedItemNow() == data->puzleItemName) {
        return false;
    }
    const std::optional<PuzleItemRecordFacts> item = GetFixedItemData();
    if (!item) {
        return false;
    }
    // An item that is not dirty is judged by its start scene, a dirty one only by where it was
    // left. An item that starts in the current level but was left in another one therefore gives
    // false here.
    if (!item->isDirty) {
        return item->startLocationScene == level;
    }
    return item->lastLeftScene == level;
}

void Hint_PuzleItem_Radar::UpdateRadarState(bool onlyUpdate)
{
    // Read before the flip, because the controller may be told to stop only on a change from on to
    // off. On and tapped gives wasOn true and the flag false, so it is told; off and merely
    // refreshed gives false twice, so it is not, and the controller does not log an error for an
    // item it was not following.
    const bool wasOn = data->locationBoosterEnabled;
    if (!onlyUpdate) {
        data->locationBoosterEnabled = !data->locationBoosterEnabled;
    }
    const bool reach = CanReachTarget();
    const engine::Ref<engine::Button> button =
        linkedButton ? linkedButton->getComponent<engine::Button>() : engine::Ref<engine::Button>{};
    if (button) {
        button->setInteractable(reach);
    }
    hints::show(warningText, !reach);
    // An unreachable item forces the radar off, even when the tap has just turned it on. In that
    // case wasOn is false and the controller hears nothing; a radar that was already running is
    // reported below.
    if (!reach) {
        data->locationBoosterEnabled = false;
    }
    HintsWindowController* window = HintsWindowController::instance.get();
    if (wasOn && !data->locationBoosterEnabled && window) {
        window->OnDisableRadarOnItem(*data);
    }
    const bool on = data->locationBoosterEnabled;
    // One of the three texts shows at a time: the warning without reach, the information text with
    // reach and radar off, and the in-use text with reach and radar on.
    hints::show(informationText, reach && !on);
    hints::show(radarEnabledText, reach && on);
    hints::show(linkedIcon, reach);
    const engine::Ref<engine::Image> image =
        linkedButton ? linkedButton->getComponent<engine::Image>() : engine::Ref<engine::Image>{};
    if (on) {
        if (image && window) {
            image->setColor(window->gameModeColours.selectedGameModeColor);
        }
        showRadarDistance();
        if (window) {
            // A plain refresh with the radar on comes here too; the controller then restarts its
            // routine for the same item.
            window->OnEnableRadarOnItem(*data);
        }
    } else if (image && window) {
        image->setColor(window->gameModeColours.notSelectedGameModeColor);
    }
}

// Writes the distance once per refresh or tap with one decimal, so 12.34 becomes 12.3. The
// repeated updates of the controller's UpdateRadar go to the HUD and not to this text.
void Hint_PuzleItem_Radar::showRadarDistance()
{
    const ItemRecordsPort* items = GamePorts::current().itemRecords.get();
    const std::optional<float> distance =
        items ? items->distanceFromPlayerNow(data->puzleItemName) : std::nullopt;
    if (!radarEnabledText || !distance) {
        return;
    }
    const std::string text = engine::Runtime::current()->service<engine::Localization>().translate(kInUseKey);
    radarEnabledText->setText(engine::Localization::fill(text, engine::formatFixed(*distance, 1)));
}
