/*
 * Runs the hint window: it builds the entry columns, switches tabs, selects entries, plays adverts
 * and drives the HUD's radar and alert. Entries, panels and the selection all point to the records
 * in hintPuzleItems and hintPuzles, so those vectors must not be resized once building has begun.
 * The stored flags are loaded in awake, before start builds the entries. A selection refreshes the
 * panels, a watched advert calls back its panel, and a stored unlock changes the record first and
 * then writes the whole document.
 */
#include "game/interface/HintsWindowController.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/audio/AudioManager.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/HintElements.h"
#include "game/interface/HintPuzleBehaviour.h"
#include "game/interface/HintPuzleItemBehaviour.h"
#include "game/interface/Hint_PuzleItem_InfoBase.h"
#include "game/interface/Hint_Puzle_InfoBase.h"
#include "game/interface/HintsSaveData.h"
#include "game/interface/HintsSaveDataError.h"
#include "game/interface/ScrollController.h"
#include "game/monetization/NoAdsDisplayer.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/shared/GamePorts.h"

namespace {

// describe registers the routines under these names and startRoutine and stopRoutine use them
// again, so they have to match.
constexpr const char* kCheckVideosRoutine = "CheckVideosAvailable";
constexpr const char* kRadarRoutine = "UpdateRadar";
// The advert check runs while the game is paused, on real time.
constexpr double kVideoCheckSeconds = 1.0;
// The radar counts game time, so it stands still while the window pauses.
constexpr double kRadarSeconds = 0.25;

std::string upperCase(std::string text)
{
    // std::toupper is undefined for negative values, so each character is taken as an unsigned
    // char; bytes above 127 could be negative otherwise.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

const char* lockState(bool unlocked)
{
    return unlocked ? "unlocked" : "locked";
}

engine::Preferences& prefs()
{
    return engine::Runtime::current()->preferences();
}

} // namespace

// Claimed in awake and released in onDestroy; the panels test it for null before they use it.
engine::StaticInstance<HintsWindowController> HintsWindowController::instance;

void HintsWindowController::describe(engine::TypeBuilder<HintsWindowController>& type)
{
    // The name OnSelecthintType is bound to SelectTab, which takes only the tab and never forces a
    // new selection; the form with two arguments is for calls from code. The three injected
    // members are optional, and awake fills those left empty.
    type.field("hintsSaveKey", &HintsWindowController::hintsSaveKey)
        .field("hintPuzleItems", &HintsWindowController::hintPuzleItems)
        .field("hintPuzles", &HintsWindowController::hintPuzles)
        .field("hintPuzleItemPrefab", &HintsWindowController::hintPuzleItemPrefab)
        .field("hintPuzlePrefab", &HintsWindowController::hintPuzlePrefab)
        .field("itemsContent", &HintsWindowController::itemsContent)
        .field("puzlesContent", &HintsWindowController::puzlesContent)
        .field("window", &HintsWindowController::window)
        .field("backgroundContent", &HintsWindowController::backgroundContent)
        .field("foregroundContent", &HintsWindowController::foregroundContent)
        .field("hintTypeButtons", &HintsWindowController::hintTypeButtons)
        .field("itemInformationSection", &HintsWindowController::itemInformationSection)
        .field("itemInfoSections", &HintsWindowController::itemInfoSections)
        .field("puzleInformationSection", &HintsWindowController::puzleInformationSection)
        .field("puzleSections", &HintsWindowController::puzleSections)
        .field("gameModeColours", &HintsWindowController::gameModeColours)
        .method("ShowWindow", &HintsWindowController::ShowWindow)
        .method("HideWindow", &HintsWindowController::HideWindow)
        .method("OnSelecthintType", &HintsWindowController::SelectTab)
        .method("ResetData", &HintsWindowController::ResetData)
        .method("OnDisableRadar", &HintsWindowController::OnDisableRadar)
        .routine(kCheckVideosRoutine, &HintsWindowController::CheckVideosAvailable)
        .routine(kRadarRoutine, &HintsWindowController::UpdateRadar)
        .injectOptional(&HintsWindowController::adsRVDisplayer)
        .injectOptional(&HintsWindowController::adsManager)
        .injectOptional(&HintsWindowController::view);
}

void HintsWindowController::awake()
{
    // view, adsManager and adsRVDisplayer are used further down without null checks, so all three
    // must be filled here.
    if (!view) {
        view = std::make_shared<HintsWindowView>();
    }
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
    adsRVDisplayer = resolveOrFallback<IAdsRVDisplayer, NoAdsDisplayer>(adsRVDisplayer);
    instance.claim(*this);
    lastSelectedItemData = nullptr;
    lastSelectedPuzleData = nullptr;
    usingRadarItem = nullptr;
    usingRadarPuzle = nullptr;
    // Loading comes before start, so the entries are initialised with records that already carry
    // the stored flags.
    LoadHintsFromDisk();
}

void HintsWindowController::start()
{
    // Building is a routine that makes one entry per frame, so the window can be opened while the
    // columns are still incomplete; lookups of an entry then give null.
    startRoutine(BuildEntries());
}

void HintsWindowController::onDestroy()
{
    instance.release(*this);
}

// -------------------------------------------------------------- the entries

engine::Routine HintsWindowController::BuildEntries()
{
    if (hintPuzleItemPrefab) {
        for (HintPuzleItemData& record : hintPuzleItems) {
            const engine::Ref<engine::Object> made =
                world().instantiate(*hintPuzleItemPrefab, itemsContent.get());
            const engine::Ref<HintPuzleItemBehaviour> entry =
                made ? made->getComponent<HintPuzleItemBehaviour>() : engine::Ref<HintPuzleItemBehaviour>{};
            if (!entry) {
                // The same template would fail for the next record too, so the loop ends; the rows
                // made so far are still passed to focusList.
                engine::Log::error("the item entry template has no HintPuzleItemBehaviour", logName());
                break;
            }
            // The number of entries before the push is the row number, so the first entry gets row
            // 0.
            placeInColumn(*made, hintItemsInstances.size());
            // The entry gets the record inside the vector and not a copy, because
            // GetItemInstanceByData later finds entries by the record's address.
            entry->OnInitialize(record);
            hintItemsInstances.push_back(entry);
            co_await engine::wait::endOfFrame();
        }
        // Waits until the loop is over, since the height of the list is worked out from the last
        // row.
        focusList(HintType::ITEM, hintItemsInstances, itemsContent.get());
    }
    if (hintPuzlePrefab) {
        for (HintPuzleData& record : hintPuzles) {
            const engine::Ref<engine::Object> made =
                world().instantiate(*hintPuzlePrefab, puzlesContent.get());
            const engine::Ref<HintPuzleBehaviour> entry =
                made ? made->getComponent<HintPuzleBehaviour>() : engine::Ref<HintPuzleBehaviour>{};
            if (!entry) {
                engine::Log::error("the puzzle entry template has no HintPuzleBehaviour", logName());
                break;
            }
            // Puzzle rows are counted from 0 in a column of their own, separately from the item
            // rows.
            placeInColumn(*made, hintPuzleInstances.size());
            entry->OnInitialize(record);
            hintPuzleInstances.push_back(entry);
            co_await engine::wait::endOfFrame();
        }
        focusList(HintType::PUZLE, hintPuzleInstances, puzlesContent.get());
    }
}

// Gathers the row objects of one column, stretches the list to hold them and gives them to the
// tab's scroll controller. Entries that no longer exist are left out, and without a row nothing
// happens, as rows.back() needs at least one.
template <class Entry>
void HintsWindowController::focusList(HintType type, const std::vector<engine::Ref<Entry>>& entries,
                                      engine::Object* content) const
{
    std::vector<engine::Ref<engine::Object>> rows;
    for (const engine::Ref<Entry>& entry : entries) {
        if (entry) {
            rows.emplace_back(entry->object());
        }
    }
    if (rows.empty()) {
        return;
    }
    growToFit(content, *rows.back(), rows.size());
    const HintTypeButton* tab = tabOf(type);
    if (tab && tab->scrollController) {
        tab->scrollController->InitializeFocusController(rows);
    }
}

void HintsWindowController::growToFit(engine::Object* content, const engine::Object& lastRow,
                                      std::size_t rows)
{
    const auto list = content ? content->getComponent<engine::RectTransform>() : nullptr;
    const auto row = lastRow.getComponent<engine::RectTransform>();
    // Only a list of its own height (anchored to one line) grows with its rows.
    if (!list || !row || list->anchorMin().y != list->anchorMax().y) {
        return;
    }
    // The rows hang from the list's top, the first one margin down; the
    // list ends one margin below the last.
    const float rowHeight = row->sizeDelta().y;
    const float lastTop = row->anchoredPosition().y;
    // Recovers the first row's offset from the last row's. With three rows of height 100 and the
    // first at -10, the last lies at -210; the margin is -(-210 + 200) = 10 and the height 210 +
    // 100 + 10 = 320.
    const float margin = -(lastTop + static_cast<float>(rows - 1) * rowHeight);
    const float height = -lastTop + rowHeight + margin;
    const engine::Vector2 size = list->sizeDelta();
    // The list only ever grows: one that is already 500 high keeps 500 when 320 would do.
    list->setSizeDelta(engine::Vector2{size.x, std::max(size.y, height)});
}

// Takes the template's own position as row 0 and moves down one row height per row: from -10 with
// height 100, row 2 lands at -210. This must run only once per entry, because it shifts the
// position it finds.
void HintsWindowController::placeInColumn(engine::Object& entry, std::size_t row)
{
    if (const auto rect = entry.getComponent<engine::RectTransform>()) {
        const engine::Vector2 at = rect->anchoredPosition();
        rect->setAnchoredPosition(
            engine::Vector2{at.x, at.y - static_cast<float>(row) * rect->sizeDelta().y});
    }
    entry.transform().setLocalScale(engine::Vector3{1.0f});
}

// ------------------------------------------------------- showing and hiding

void HintsWindowController::ShowWindow()
{
    hints::show(window, true);
    // Forced, because the tab asked for is the one already selected and an unforced call would
    // return before showing anything.
    OnSelecthintType(selectedHintType(), true);
    const PuzleRecordsPort* puzles = GamePorts::current().puzleRecords.get();
    const PuzleName nearPuzle = puzles ? puzles->playerNearPuzleNow() : PuzleName::NONE;
    HintPuzleItemData* carried = nullptr;
    // In the menu there is no carried item to look up and no game to pause; HideWindow makes the
    // same test before it resumes.
    if (hints::currentScene() != GameScene::MENU) {
        carried = carriedHintItem();
        setGamePaused(true);
    }
    // The item goes first and the puzzle second, so that a puzzle nearby has the last word on
    // which tab is in front, even with an item in the hand.
    selectOpeningItem(carried, nearPuzle);
    selectOpeningPuzle(nearPuzle);
    // Stopping first keeps a single check running when the window is shown twice without being
    // hidden.
    stopRoutine(kCheckVideosRoutine);
    startRoutine(kCheckVideosRoutine);
    engine::Log::info(std::string("hint window shown on the ") +
                          (selectedHintType() == HintType::ITEM ? "item" : "puzzle") + " tab",
                      logName());
}

void HintsWindowController::HideWindow()
{
    stopRoutine(kCheckVideosRoutine);
    hints::show(window, false);
    if (hints::currentScene() != GameScene::MENU) {
        setGamePaused(false);
    }
    engine::Log::info("hint window hidden", logName());
}

void HintsWindowController::selectOpeningItem(HintPuzleItemData* carried, PuzleName nearPuzle)
{
    if (carried) {
        // With an item in the hand and no puzzle near, the item tab comes forward. With a puzzle
        // near, the item is still selected but the tab is left to selectOpeningPuzle.
        if (nearPuzle == PuzleName::NONE) {
            OnSelecthintType(HintType::ITEM, true);
        }
        if (HintPuzleItemBehaviour* entry = GetItemInstanceByData(*carried)) {
            OnSelectedPuzleItem(*entry);
        }
        // The carried item replaces the last selection, so the method ends here even when its
        // entry has not been built yet.
        return;
    }
    // Reopening returns to the last selected item; the first entry is used only when nothing has
    // been selected since awake or ResetData.
    HintPuzleItemBehaviour* entry = lastSelectedItemData ? GetItemInstanceByData(*lastSelectedItemData)
                                    : hintItemsInstances.empty() ? nullptr
                                                                 : hintItemsInstances.front().get();
    if (entry) {
        OnSelectedPuzleItem(*entry);
    }
}

void HintsWindowController::selectOpeningPuzle(PuzleName nearPuzle)
{
    if (nearPuzle != PuzleName::NONE) {
        // A puzzle nearby outranks the last selection. Without a hint record for it the puzzle tab
        // still comes forward, but the selected puzzle stays the same.
        OnSelecthintType(HintType::PUZLE, true);
        const HintPuzleData* record = GetHintPuzleByName(nearPuzle);
        if (HintPuzleBehaviour* entry = record ? GetPuzleInstanceByData(*record) : nullptr) {
            OnSelectedPuzle(*entry);
        }
        return;
    }
    HintPuzleBehaviour* entry = lastSelectedPuzleData        ? GetPuzleInstanceByData(*lastSelectedPuzleData)
                                : hintPuzleInstances.empty() ? nullptr
                                                             : hintPuzleInstances.front().get();
    if (entry) {
        OnSelectedPuzle(*entry);
    }
}

HintPuzleItemData* HintsWindowController::carriedHintItem()
{
    const PlayerPort* player = GamePorts::current().player.get();
    const PuzleItemName carried = player ? player->carriedItemNow() : PuzleItemName::NONE;
    // Null has two meanings here: nothing is in the hand, or the held item has no hint record.
    return carried == PuzleItemName::NONE ? nullptr : GetHintPuzleItemByName(carried);
}

void HintsWindowController::setGamePaused(bool paused) const
{
    engine::Runtime& runtime = *engine::Runtime::current();
    // Resuming sets the time scale to 1 and not to the value it had before the pause, so another
    // scale in use at opening is not brought back.
    runtime.time().setTimeScale(paused ? 0.0 : 1.0);
    engine::AudioManager& audio = runtime.service<engine::AudioManager>();
    for (std::size_t i = 0; i < audio.musicPlayerCount(); ++i) {
        if (paused) {
            audio.musicPlayer(i).pause();
        } else {
            audio.musicPlayer(i).resume();
        }
    }
}

// ------------------------------------------------------------------ the tabs

void HintsWindowController::SelectTab(HintType selectedHintTypeNow)
{
    // Unforced, so tapping the tab that is already in front does nothing.
    OnSelecthintType(selectedHintTypeNow, false);
}

void HintsWindowController::OnSelecthintType(HintType type, bool forceSelect)
{
    if (!forceSelect && type == selectedHintType()) {
        return;
    }
    // Stored before the buttons are updated, because GetCurrentGameModeButton below reads the
    // selection back.
    storeSelectedHintType(type);
    // All tabs are put in the background first, so the previous one needs no lookup; the chosen
    // one is then brought forward.
    for (const HintTypeButton& tab : hintTypeButtons) {
        putTabButton(tab, false);
    }
    if (const HintTypeButton* current = GetCurrentGameModeButton()) {
        putTabButton(*current, true);
    }
}

void HintsWindowController::putTabButton(const HintTypeButton& tab, bool current) const
{
    if (tab.button) {
        tab.button->setParent(current ? foregroundContent.get() : backgroundContent.get(), false);
        tab.button->setAsFirstSibling();
        if (const auto image = tab.button->getComponent<engine::Image>()) {
            image->setColor(current ? gameModeColours.selectedGameModeColor
                                    : gameModeColours.notSelectedGameModeColor);
        }
    }
    hints::show(tab.content, current);
    hints::show(tab.infoContent, current);
}

// The game state holds the choice when there is one, and the member serves only without it.
// storeSelectedHintType has to pick the same place, or a stored tab would not be read back.
HintType HintsWindowController::selectedHintType() const
{
    const GameStatePort* game = GamePorts::current().gameState.get();
    return game ? game->selectedHintTypeNow() : selectedHintTypeWithoutGame_;
}

void HintsWindowController::storeSelectedHintType(HintType type)
{
    if (GameStatePort* game = GamePorts::current().gameState.get()) {
        game->OnChangeSelectedHintType(type);
    } else {
        selectedHintTypeWithoutGame_ = type;
    }
}

const HintTypeButton* HintsWindowController::GetCurrentGameModeButton() const
{
    return tabOf(selectedHintType());
}

// Gives the first tab of that type, or null when there is none; the pointer leads into
// hintTypeButtons.
const HintTypeButton* HintsWindowController::tabOf(HintType type) const
{
    const auto found = std::find_if(hintTypeButtons.begin(), hintTypeButtons.end(),
                                    [type](const HintTypeButton& tab) { return tab.hintType == type; });
    return found == hintTypeButtons.end() ? nullptr : &*found;
}

void HintsWindowController::scrollCurrentTabTo(const engine::Component& entry) const
{
    const HintTypeButton* tab = GetCurrentGameModeButton();
    if (tab && tab->scrollController) {
        tab->scrollController->MoveTo(entry.object());
    }
}

// -------------------------------------------------------------- selection

void HintsWindowController::OnSelectedPuzleItem(HintPuzleItemBehaviour& clickedItem)
{
    // A second selection of the same entry leaves highlight and scrolling alone but refreshes the
    // panels, since the item may have been moved or unlocked in the meantime.
    if (clickedItem.hintData == lastSelectedItemData) {
        RefreshItemData();
        RefreshVideoAvailable();
        return;
    }
    // The item card keeps its highlight.
    if (lastSelectedItemData && lastSelectedItemData->puzleItemName != PuzleItemName::NONE) {
        if (HintPuzleItemBehaviour* previous = GetItemInstanceByData(*lastSelectedItemData)) {
            previous->OnUnselect();
        }
    }
    // Changed before the refresh, because RefreshItemData shows whatever lastSelectedItemData
    // points to.
    lastSelectedItemData = clickedItem.hintData;
    clickedItem.OnSelect();
    RefreshItemData();
    // A refresh can bring the video buttons back, so availability is applied at once instead of
    // waiting up to a second for the next check.
    RefreshVideoAvailable();
    scrollCurrentTabTo(clickedItem);
}

// Selects the first entry with this name; when none has been built for it, the selection stays as
// it is.
void HintsWindowController::OnSelectedPuzleItem(PuzleItemName selectItemName)
{
    for (const engine::Ref<HintPuzleItemBehaviour>& entry : hintItemsInstances) {
        if (entry && entry->hintData && entry->hintData->puzleItemName == selectItemName) {
            OnSelectedPuzleItem(*entry);
            return;
        }
    }
}

void HintsWindowController::OnSelectedPuzle(HintPuzleBehaviour& clickedItem)
{
    // Handles a repeated selection like the item version, but leaves the video buttons to the
    // check that runs every second.
    if (clickedItem.hintData == lastSelectedPuzleData) {
        RefreshPuzleData();
        return;
    }
    if (lastSelectedPuzleData && lastSelectedPuzleData->puzleName != PuzleName::NONE) {
        if (HintPuzleBehaviour* previous = GetPuzleInstanceByData(*lastSelectedPuzleData)) {
            previous->OnUnselect();
        }
    }
    lastSelectedPuzleData = clickedItem.hintData;
    clickedItem.OnSelect();
    RefreshPuzleData();
    scrollCurrentTabTo(clickedItem);
}

// Leads to the same selection as a click on the entry; an unknown name changes nothing.
void HintsWindowController::OnSelectedPuzle(PuzleName puzleName)
{
    for (const engine::Ref<HintPuzleBehaviour>& entry : hintPuzleInstances) {
        if (entry && entry->hintData && entry->hintData->puzleName == puzleName) {
            OnSelectedPuzle(*entry);
            return;
        }
    }
}

void HintsWindowController::RefreshItemData()
{
    if (!lastSelectedItemData) {
        return;
    }
    logShown(*lastSelectedItemData);
    for (const engine::Ref<Hint_PuzleItem_InfoBase>& panel : itemInfoSections) {
        if (panel) {
            panel->OnRefreshData(*lastSelectedItemData);
        }
    }
}

void HintsWindowController::RefreshPuzleData()
{
    if (!lastSelectedPuzleData) {
        return;
    }
    logShown(*lastSelectedPuzleData);
    for (const engine::Ref<Hint_Puzle_InfoBase>& panel : puzleSections) {
        if (panel) {
            // Panels keep a pointer to this record, so it has to be the one in hintPuzles and not
            // a copy.
            panel->OnRefreshData(*lastSelectedPuzleData);
        }
    }
}

void HintsWindowController::logShown(const HintPuzleItemData& item) const
{
    engine::Log::info("hints of " + engine::enumName(item.puzleItemName) + ": location " +
                          lockState(item.locationUnlocked) + ", linked puzzle " +
                          lockState(item.linkedPuzleUnlocked) + ", radar " +
                          lockState(item.locationBoosterUnlocked),
                      logName());
}

void HintsWindowController::logShown(const HintPuzleData& puzle) const
{
    engine::Log::info("hints of " + engine::enumName(puzle.puzleName) + ": description " +
                          lockState(puzle.infoUnlocked) + ", linked items " +
                          lockState(puzle.linkedItemUnlocked) + ", location " +
                          lockState(puzle.locationUnlocked),
                      logName());
}

void HintsWindowController::RefreshVideoAvailable()
{
    // Asked once and applied to the panels of both tabs, so the hidden tab is up to date when it
    // comes forward.
    const bool loaded = adsManager->IsRVLoaded();
    for (const engine::Ref<Hint_PuzleItem_InfoBase>& panel : itemInfoSections) {
        if (panel) {
            loaded ? panel->OnVideoAvailable() : panel->OnVideoNotAvailable();
        }
    }
    for (const engine::Ref<Hint_Puzle_InfoBase>& panel : puzleSections) {
        if (panel) {
            loaded ? panel->OnVideoAvailable() : panel->OnVideoNotAvailable();
        }
    }
}

engine::Routine HintsWindowController::CheckVideosAvailable()
{
    // The loop has no end of its own: HideWindow and ResetData stop it by name. The first pass
    // comes before the first wait, so the buttons are right as soon as the window opens.
    for (;;) {
        RefreshVideoAvailable();
        co_await engine::wait::realtime(kVideoCheckSeconds);
    }
}

// ------------------------------------------------------------ the adverts

template <class Name>
AdCachePlacementInfo HintsWindowController::placementFor(const std::string& placementName, Name name)
{
    // The info text carries the name of the item or puzzle in capitals, so a value named Key is
    // sent as KEY.
    AdCachePlacementInfo placement;
    placement.placementName = placementName;
    placement.info = upperCase(engine::enumName(name));
    return placement;
}

void HintsWindowController::OnWatchVideoForHint(Hint_PuzleItem_InfoBase& panel,
                                                const std::string& _placementName)
{
    // When no advert can be displayed the request ends here, and the panel remembered from an
    // earlier request stays in place.
    if (!adsRVDisplayer->CanDisplayAd(_placementName, false)) {
        return;
    }
    // Remembered in a member and not handed to the routine, so that a later request replaces it.
    last_hint_item_infobase = engine::Ref<Hint_PuzleItem_InfoBase>{panel};
    const PuzleItemName item = panel.data ? panel.data->puzleItemName : PuzleItemName::NONE;
    startRoutine(WatchItemHintVideo(placementFor(_placementName, item)));
}

void HintsWindowController::OnWatchVideoForHint(Hint_Puzle_InfoBase& panel, const std::string& _placementName)
{
    if (!adsRVDisplayer->CanDisplayAd(_placementName, false)) {
        return;
    }
    last_hint_puzle_infobase = engine::Ref<Hint_Puzle_InfoBase>{panel};
    const PuzleName puzle = panel.data ? panel.data->puzleName : PuzleName::NONE;
    startRoutine(WatchPuzleHintVideo(placementFor(_placementName, puzle)));
}

// Overlapping waits reward the panel asked for last; an answer that comes
// once that panel is gone changes nothing.
engine::Routine HintsWindowController::WatchItemHintVideo(AdCachePlacementInfo placement)
{
    engine::Task<bool> watched = adsRVDisplayer->DisplayAd(placement, false);
    co_await engine::wait::task(watched);
    // The result is read only from a task that succeeded; a failed one ends like an advert that
    // was not watched, without a reward.
    if (!watched.succeeded() || !watched.result()) {
        co_return;
    }
    // Read after the wait and not before, since the panel can be replaced or destroyed while the
    // advert plays.
    const engine::Ref<Hint_PuzleItem_InfoBase> panel = last_hint_item_infobase;
    if (!panel || !panel->data) {
        co_return;
    }
    // The panel itself decides what the advert unlocks, and it must do so before the lines below
    // log the new state and check the entry.
    panel->OnVideoWatched();
    logShown(*panel->data);
    if (HintPuzleItemBehaviour* entry =
            lastSelectedItemData ? GetItemInstanceByData(*lastSelectedItemData) : nullptr) {
        // The unlock may have been the last one missing, so the entry of the selected item checks
        // again whether it is complete.
        entry->CheckCompleted();
    }
}

engine::Routine HintsWindowController::WatchPuzleHintVideo(AdCachePlacementInfo placement)
{
    engine::Task<bool> watched = adsRVDisplayer->DisplayAd(placement, false);
    co_await engine::wait::task(watched);
    if (!watched.succeeded() || !watched.result()) {
        co_return;
    }
    // Puzzle requests have a member of their own, so an item advert asked for in between does not
    // change which puzzle panel is rewarded.
    const engine::Ref<Hint_Puzle_InfoBase> panel = last_hint_puzle_infobase;
    if (!panel || !panel->data) {
        co_return;
    }
    panel->OnVideoWatched();
    logShown(*panel->data);
    if (HintPuzleBehaviour* entry =
            lastSelectedPuzleData ? GetPuzleInstanceByData(*lastSelectedPuzleData) : nullptr) {
        entry->CheckCompleted();
    }
}

// ------------------------------------------------------------ the unlocks

void HintsWindowController::OnUnlockLocationOfItem(PuzleItemName itemName)
{
    // The flag goes into the record first, because SaveHintsToDisk writes what the records hold.
    // For an unknown name no flag changes, but the document is still written.
    if (HintPuzleItemData* record = GetHintPuzleItemByName(itemName)) {
        record->locationUnlocked = true;
    }
    SaveHintsToDisk();
}

void HintsWindowController::OnUnlockPuzleItemLinkedPuzle(PuzleItemName puzleItemName)
{
    // Hint_Puzle_LinkedItem calls this once for each item that has a record, so a puzzle with
    // three such items writes the document three times.
    if (HintPuzleItemData* record = GetHintPuzleItemByName(puzleItemName)) {
        record->linkedPuzleUnlocked = true;
    }
    SaveHintsToDisk();
}

void HintsWindowController::OnUnlockPuzleLocation(PuzleName puzleName)
{
    // The location panel refreshes right after this call and expects to find the flag already set
    // in the record.
    if (HintPuzleData* record = GetHintPuzleByName(puzleName)) {
        record->locationUnlocked = true;
    }
    SaveHintsToDisk();
}

void HintsWindowController::OnUnlockPuzleDescription(PuzleName puzleName)
{
    // The description panel reads this flag back in the refresh that follows.
    if (HintPuzleData* record = GetHintPuzleByName(puzleName)) {
        record->infoUnlocked = true;
    }
    SaveHintsToDisk();
}

void HintsWindowController::OnUnlockPuzleLinkedPuzleItem(PuzleName puzleName)
{
    // Sets the puzzle's side of the link only; the records of its items keep their flags.
    if (HintPuzleData* record = GetHintPuzleByName(puzleName)) {
        record->linkedItemUnlocked = true;
    }
    SaveHintsToDisk();
}

// ---------------------------------------------------------------- the radar

void HintsWindowController::OnEnableRadarOnItem(HintPuzleItemData& item)
{
    // Only one item is followed at a time. When another one was followed, its flag is cleared here
    // because OnDisableRadarOnItem leaves flags alone; without that, its panel would show the
    // radar as on at the next visit.
    if (usingRadarItem && usingRadarItem != &item) {
        usingRadarItem->locationBoosterEnabled = false;
        OnDisableRadarOnItem(*usingRadarItem);
    } else if (usingRadarItem == &item) {
        // The same item is being switched on again, as happens on a refresh; its old routine has
        // to end before the new one starts, or two would update the HUD.
        stopRadarRoutine();
    }
    usingRadarItem = &item;
    // The item travels as the enum's number and reaches UpdateRadar as its parameter.
    startRoutine(kRadarRoutine, engine::MethodArgument{static_cast<int>(item.puzleItemName)});
}

void HintsWindowController::OnDisableRadarOnItem(HintPuzleItemData& item)
{
    // Only the item being followed can stop the radar, so a late call for another item cannot end
    // it. The item's locationBoosterEnabled is not touched; callers clear it themselves.
    if (&item != usingRadarItem) {
        engine::Log::error("No se puede deshabilitar un item que no se estaba usando en el radar...",
                           logName());
        return;
    }
    stopRadarRoutine();
    usingRadarItem = nullptr;
    if (GameUIManager::instance) {
        GameUIManager::instance->OnDisableRadar();
    }
}

// Switches the radar off whichever item it follows, and is harmless when there is none. Unlike
// OnDisableRadarOnItem it clears the item's flag too, and the panel picks that up at its next
// refresh.
void HintsWindowController::OnDisableRadar()
{
    view->OnDisableRadar();
    if (usingRadarItem) {
        // Has to happen while usingRadarItem still points to the record.
        usingRadarItem->locationBoosterEnabled = false;
    }
    stopRadarRoutine();
    usingRadarItem = nullptr;
    if (GameUIManager::instance) {
        GameUIManager::instance->OnDisableRadar();
    }
}

bool HintsWindowController::isRadarFollowing(PuzleItemName item) const
{
    return usingRadarItem && usingRadarItem->puzleItemName == item;
}

void HintsWindowController::stopRadarRoutine()
{
    stopRoutine(kRadarRoutine);
}

engine::Routine HintsWindowController::UpdateRadar(PuzleItemName item)
{
    const ItemRecordsPort* items = GamePorts::current().itemRecords.get();
    if (GameUIManager::instance) {
        // The item's name is sent once at the start; after that only distances follow. Without a
        // registry the name is empty.
        GameUIManager::instance->OnEnableRadar(items ? items->itemNameTextNow(item) : std::string());
    }
    for (;;) {
        // Fetched again on each pass, because the registry can change or go away during the wait.
        items = GamePorts::current().itemRecords.get();
        const std::optional<float> distance = items ? items->distanceFromPlayerNow(item) : std::nullopt;
        // Without a distance the HUD keeps the last one and the loop goes on, so the radar picks
        // up again when the item can be measured.
        if (distance && GameUIManager::instance) {
            GameUIManager::instance->OnUpdateRadar(*distance);
        }
        co_await engine::wait::seconds(kRadarSeconds);
    }
}

// ---------------------------------------------------------- the game's notices

void HintsWindowController::ResetData()
{
    view->ResetData();
    stopRoutine(kCheckVideosRoutine);
    for (HintPuzleItemData& record : hintPuzleItems) {
        // Takes back the radar unlocks and leaves the stored hints alone. Nothing needs saving, as
        // neither radar flag is in the document.
        record.locationBoosterUnlocked = false;
        record.locationBoosterEnabled = false;
    }
    // With no selection left, the next ShowWindow falls back to the first entries unless an item
    // is carried or a puzzle is near.
    lastSelectedItemData = nullptr;
    lastSelectedPuzleData = nullptr;
}

void HintsWindowController::OnEnterPuzleZone(PuzleName pName)
{
    view->OnEnterPuzleZone(pName);
    updateHintsAlert(true);
}

void HintsWindowController::OnLeavePuzleZone(PuzleName pName)
{
    view->OnLeavePuzleZone(pName);
    // The alert stays on while the player carries an item that has a hint record, even away from
    // the puzzle.
    if (!carriedHintItem()) {
        updateHintsAlert(false);
    }
}

void HintsWindowController::OnCompletePuzle(PuzleName pName)
{
    view->OnCompletePuzle(pName);
    // A puzzle without a hint record leaves the alert as it is.
    if (GetHintPuzleByName(pName)) {
        updateHintsAlert(false);
    }
}

void HintsWindowController::OnTakePuzleItem(PuzleItemName iName)
{
    view->OnTakePuzleItem(iName);
    const HintPuzleItemData* record = GetHintPuzleItemByName(iName);
    // Only an item linked to a puzzle can raise the alert, and only while that puzzle is known and
    // not completed; otherwise the alert keeps its state.
    if (!record || record->linkedPuzle == PuzleName::NONE) {
        return;
    }
    const PuzleRecordsPort* puzles = GamePorts::current().puzleRecords.get();
    const std::optional<PuzleRecordFacts> puzle =
        puzles ? puzles->puzleRecordNow(record->linkedPuzle) : std::nullopt;
    if (puzle && !puzle->completed) {
        updateHintsAlert(true);
    }
}

void HintsWindowController::OnDropItem(PuzleItemName iName)
{
    view->OnDropItem(iName);
    updateHintsAlert(false);
}

void HintsWindowController::updateHintsAlert(bool hasAlert) const
{
    if (GameUIManager::instance) {
        GameUIManager::instance->OnUpdateHintsAlert(hasAlert);
    }
}

// --------------------------------------------------------- the stored document

void HintsWindowController::SaveHintsToDisk()
{
    // The document is built anew from all the records on each save, so an unlock has to be in its
    // record before this is called.
    HintsSaveData document;
    document.LoadData(hintPuzleItems, hintPuzles);
    prefs().setString(HintsSaveData::kPreferenceKey, document.ToJson());
}

void HintsWindowController::LoadHintsFromDisk()
{
    // Nothing has been saved yet, so the records keep their authored flags.
    if (!prefs().hasKey(HintsSaveData::kPreferenceKey)) {
        return;
    }
    HintsSaveData document;
    try {
        // The assignment happens only when the whole text could be read, so a bad document never
        // changes some of the records and not others.
        document = HintsSaveData::FromJson(prefs().getString(HintsSaveData::kPreferenceKey));
    } catch (const HintsSaveDataError& error) {
        engine::Log::error(std::string(error.what()) + "; the hints keep their authored state", logName());
        return;
    }
    for (const HintPuzleItemDataSave& item : document.items) {
        const auto record =
            std::find_if(hintPuzleItems.begin(), hintPuzleItems.end(), [&](const HintPuzleItemData& r) {
                // An entry without an id matches nothing. The comparison is made in long long so
                // that a large stored number is not cut down to a valid enum value.
                return item.id && static_cast<long long>(r.puzleItemName) == *item.id;
            });
        // Entries that match no record are passed over, and they disappear from the document at
        // the next save.
        if (record != hintPuzleItems.end()) {
            // Only a 1 unlocks; 0 or another number locks, even a hint authored as unlocked.
            record->linkedPuzleUnlocked = item.linked == 1;
            record->locationUnlocked = item.location == 1;
        }
    }
    for (const HintPuzleDataSave& puzle : document.puzles) {
        if (!puzle.id) {
            continue;
        }
        engine::Log::info("Try get puzzle with ID=" + std::to_string(*puzle.id), logName());
        const auto record = std::find_if(hintPuzles.begin(), hintPuzles.end(), [&](const HintPuzleData& r) {
            return static_cast<long long>(r.puzleName) == *puzle.id;
        });
        if (record != hintPuzles.end()) {
            // As with items, the stored flags replace the authored ones in both directions.
            record->infoUnlocked = puzle.info == 1;
            record->linkedItemUnlocked = puzle.linked == 1;
            record->locationUnlocked = puzle.location == 1;
        }
    }
    engine::Log::info("Hints Loaded from disk", logName());
}

// ---------------------------------------------------------------- lookups

HintPuzleItemData* HintsWindowController::GetHintPuzleItemByName(PuzleItemName n)
{
    // The first record wins if a name occurs twice. The pointer leads into the vector, so writing
    // through it changes what is shown and saved.
    const auto found =
        std::find_if(hintPuzleItems.begin(), hintPuzleItems.end(),
                     [n](const HintPuzleItemData& record) { return record.puzleItemName == n; });
    return found == hintPuzleItems.end() ? nullptr : &*found;
}

HintPuzleData* HintsWindowController::GetHintPuzleByName(PuzleName n)
{
    // Null means that the puzzle has no hint record, which callers have to test for.
    const auto found = std::find_if(hintPuzles.begin(), hintPuzles.end(),
                                    [n](const HintPuzleData& record) { return record.puzleName == n; });
    return found == hintPuzles.end() ? nullptr : &*found;
}

// Matches by address and not by name, so data must be the record inside hintPuzleItems; a copy
// finds nothing. Null also means that the entry has not been built yet.
HintPuzleItemBehaviour* HintsWindowController::GetItemInstanceByData(const HintPuzleItemData& data) const
{
    for (const engine::Ref<HintPuzleItemBehaviour>& entry : hintItemsInstances) {
        if (entry && entry->hintData == &data) {
            return entry.get();
        }
    }
    return nullptr;
}

// Follows the same rule: the record must be the one in hintPuzles, and null is a normal answer
// while the column is still being built.
HintPuzleBehaviour* HintsWindowController::GetPuzleInstanceByData(const HintPuzleData& data) const
{
    for (const engine::Ref<HintPuzleBehaviour>& entry : hintPuzleInstances) {
        if (entry && entry->hintData == &data) {
            return entry.get();
        }
    }
    return nullptr;
}

void HintsWindowController::ForceUseMultiLinkedItemsSystem()
{
    for (HintPuzleData& record : hintPuzles) {
        if (record.linkedPuzleItems.empty()) {
            record.linkedPuzleItems = {};
        }
    }
}
