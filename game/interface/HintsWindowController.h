#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/GameModeColours.h"
#include "game/interface/HintPuzleData.h"
#include "game/interface/HintPuzleItemData.h"
#include "game/interface/HintTypeButton.h"
#include "game/interface/HintsWindowView.h"
#include "game/monetization/AdCachePlacementInfo.h"
#include "game/monetization/IAdsManager.h"
#include "game/monetization/IAdsRVDisplayer.h"
#include "game/shared/PuzleTypes.h"

namespace engine {
class Object;
class Template;
} // namespace engine
class HintPuzleBehaviour;
class HintPuzleItemBehaviour;
class Hint_PuzleItem_InfoBase;
class Hint_Puzle_InfoBase;

// The hint window: an item tab (where each carried item lies, which puzzle
// needs it, a radar to it) and a puzzle tab (what it asks, the items it
// needs, where it is). It owns the hint records, builds one list entry per
// record, refreshes the content panels of the selected entry, unlocks a
// panel's hint with a rewarded advert at the panel's placement and stores
// the unlocks under "hints_data" (the radar lasts one game). While shown in
// a level it pauses the game and the music. It tells the HUD when to show
// the hints alert and drives the HUD's radar.
class HintsWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HintsWindowController>& type);
    static engine::StaticInstance<HintsWindowController> instance;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The button routing
    void ShowWindow();
    void HideWindow();
    void OnSelecthintType(HintType selectedHintType, bool forceSelect);

    // The game's notices
    void ResetData();
    void OnEnterPuzleZone(PuzleName pName);
    void OnLeavePuzleZone(PuzleName pName);
    void OnCompletePuzle(PuzleName pName);
    void OnTakePuzleItem(PuzleItemName iName);
    void OnDropItem(PuzleItemName iName);
    void OnDisableRadar();

    // The entries and the panels
    void OnSelectedPuzleItem(HintPuzleItemBehaviour& clickedItem);
    void OnSelectedPuzleItem(PuzleItemName selectItemName);
    void OnSelectedPuzle(HintPuzleBehaviour& clickedItem);
    void OnSelectedPuzle(PuzleName puzleName);
    void RefreshItemData();
    void RefreshPuzleData();
    void RefreshVideoAvailable();
    // Asks for the rewarded advert of the panel's placement and, once it was
    // watched, unlocks the panel; returns at once.
    void OnWatchVideoForHint(Hint_PuzleItem_InfoBase& panel, const std::string& _placementName);
    void OnWatchVideoForHint(Hint_Puzle_InfoBase& panel, const std::string& _placementName);
    // Each sets the flag of the record of that name (when there is one) and
    // stores every record's flags.
    void OnUnlockLocationOfItem(PuzleItemName itemName);
    void OnUnlockPuzleItemLinkedPuzle(PuzleItemName puzleItemName);
    void OnUnlockPuzleLocation(PuzleName puzleName);
    void OnUnlockPuzleDescription(PuzleName puzleName);
    void OnUnlockPuzleLinkedPuzleItem(PuzleName puzleName);
    void OnEnableRadarOnItem(HintPuzleItemData& item);
    void OnDisableRadarOnItem(HintPuzleItemData& item);

    // The stored document
    void SaveHintsToDisk();
    void LoadHintsFromDisk();

    // Lookups: the first record of that name, the first entry bound to that
    // very record, the tab of the selected hint type; none when there is none.
    HintPuzleItemData* GetHintPuzleItemByName(PuzleItemName n);
    HintPuzleData* GetHintPuzleByName(PuzleName n);
    HintPuzleItemBehaviour* GetItemInstanceByData(const HintPuzleItemData& data) const;
    HintPuzleBehaviour* GetPuzleInstanceByData(const HintPuzleData& data) const;
    const HintTypeButton* GetCurrentGameModeButton() const;
    static PuzleItemName FixPuzlteItemName(PuzleItemName fixItemName) { return fixItemName; }
    void ForceUseMultiLinkedItemsSystem();

    // Whether the radar follows that item now.
    bool isRadarFollowing(PuzleItemName item) const;

    // Authored
    std::string hintsSaveKey;
    std::vector<HintPuzleItemData> hintPuzleItems;
    std::vector<HintPuzleData> hintPuzles;
    std::shared_ptr<const engine::Template> hintPuzleItemPrefab;
    std::shared_ptr<const engine::Template> hintPuzlePrefab;
    engine::Ref<engine::Object> itemsContent;
    engine::Ref<engine::Object> puzlesContent;
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Object> backgroundContent;
    engine::Ref<engine::Object> foregroundContent;
    std::vector<HintTypeButton> hintTypeButtons;
    engine::Ref<engine::Object> itemInformationSection;
    std::vector<engine::Ref<Hint_PuzleItem_InfoBase>> itemInfoSections;
    engine::Ref<engine::Object> puzleInformationSection;
    std::vector<engine::Ref<Hint_Puzle_InfoBase>> puzleSections;
    GameModeColours gameModeColours;

    // Built and chosen
    std::vector<engine::Ref<HintPuzleItemBehaviour>> hintItemsInstances;
    std::vector<engine::Ref<HintPuzleBehaviour>> hintPuzleInstances;
    HintPuzleItemData* lastSelectedItemData = nullptr;
    HintPuzleData* lastSelectedPuzleData = nullptr;
    HintPuzleItemData* usingRadarItem = nullptr;
    HintPuzleData* usingRadarPuzle = nullptr;
    engine::Ref<Hint_PuzleItem_InfoBase> last_hint_item_infobase;
    engine::Ref<Hint_Puzle_InfoBase> last_hint_puzle_infobase;

    std::shared_ptr<IAdsRVDisplayer> adsRVDisplayer;
    std::shared_ptr<IAdsManager> adsManager;
    // Told each notice of the game as it comes (a view that shows nothing
    // when none is bound).
    std::shared_ptr<HintsWindowView> view;

private:
    // A tab button: the tab, not forced.
    void SelectTab(HintType selectedHintType);
    engine::Routine BuildEntries();
    engine::Routine CheckVideosAvailable();
    engine::Routine UpdateRadar(PuzleItemName item);
    engine::Routine WatchItemHintVideo(AdCachePlacementInfo placement);
    engine::Routine WatchPuzleHintVideo(AdCachePlacementInfo placement);

    HintType selectedHintType() const;
    void storeSelectedHintType(HintType type);
    void selectOpeningItem(HintPuzleItemData* carried, PuzleName nearPuzle);
    void selectOpeningPuzle(PuzleName nearPuzle);
    // The record of the item in the player's hand; none when the hand is
    // empty or the item has no hint.
    HintPuzleItemData* carriedHintItem();
    void setGamePaused(bool paused) const;
    // What the panels of a record show, one log line: each hint locked or unlocked.
    void logShown(const HintPuzleItemData& item) const;
    void logShown(const HintPuzleData& puzle) const;
    void updateHintsAlert(bool hasAlert) const;
    void stopRadarRoutine();
    void putTabButton(const HintTypeButton& tab, bool current) const;
    // Puts a new entry below those before it.
    static void placeInColumn(engine::Object& entry, std::size_t row);
    // The built list of a tab: its content grown to hold every row, and the
    // rows handed to the tab's scroll controller as its focus points.
    template <class Entry>
    void focusList(HintType type, const std::vector<engine::Ref<Entry>>& entries,
                   engine::Object* content) const;
    static void growToFit(engine::Object* content, const engine::Object& lastRow, std::size_t rows);
    const HintTypeButton* tabOf(HintType type) const;
    // The current tab's list moves just far enough to show the entry.
    void scrollCurrentTabTo(const engine::Component& entry) const;
    // The text a rewarded advert carries about its hint: the record's name.
    template <class Name>
    static AdCachePlacementInfo placementFor(const std::string& placementName, Name name);

    // The tab chosen while no game manager keeps it.
    HintType selectedHintTypeWithoutGame_ = HintType::PUZLE;
};
