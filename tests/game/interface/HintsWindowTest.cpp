/*
 * Drives the hints window inside a runtime with the shipped HUD scene and checks unlocking by
 * advert, storage, selection, scrolling, the alert and the radar. Two fakes stand at its edges:
 * ScriptedRewarded holds an advert open until the test answers it, and FakeRun supplies records,
 * the nearby puzzle and the chosen tab through GamePorts. A test calls the window or one of its
 * panels, steps frames where work has to go on, then reads the window's records, the HUD or the
 * text stored under hints_data. The window and its entries exist only once a scene runs, so play()
 * or start() comes before any use of them.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/di/Container.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollFocusController.h"
#include "engine/ui/Text.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/HintPuzleBehaviour.h"
#include "game/interface/HintPuzleItemBehaviour.h"
#include "game/interface/Hint_PuzleItem_LinkedPuzle.h"
#include "game/interface/Hint_Puzle_LinkedItem.h"
#include "game/interface/HintsWindowController.h"
#include "game/interface/ScrollController.h"
#include "game/monetization/IAdsManager.h"
#include "game/monetization/IAdsRVDisplayer.h"
#include "game/monetization/NoAdsDisplayer.h"
#include "game/monetization/NoAdsManager.h"
#include "game/shared/GamePorts.h"
#include "tests/support/RuntimeTest.h"

namespace interfacetest {
namespace {

// The rewarded adverts: whether one can show, and each asked for, answered
// when the test says.
class ScriptedRewarded : public NoAdsDisplayer, public NoAdsManager {
public:
    bool CanDisplayAd(const std::string&, bool) override { return available; }
    // Passes on to the other overload without an info, so both kinds of request land in the same
    // lists. The entry in asked then ends in a space.
    engine::Task<bool> DisplayAd(const std::string& placementName, bool) override
    {
        AdCachePlacementInfo placement;
        placement.placementName = placementName;
        return DisplayAd(placement, false);
    }
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placement, bool) override
    {
        // asked and answers grow together, so one index names the same request in both. The
        // returned task stays pending until answer() sets its result.
        asked.push_back(placement.placementName + " " + placement.info.value_or(""));
        answers.emplace_back();
        return answers.back().task();
    }
    // Requests are settled in the order they were made: the first call answers request 0, the next
    // one request 1. at() throws if a test answers more requests than were made.
    void answer(bool watched) { answers.at(answered++).setResult(watched); }

    bool IsIVAdsRemoved() const override { return false; }
    bool IsRVLoaded() const override { return available; }

    // Read by both CanDisplayAd and IsRVLoaded, so the two cannot disagree.
    bool available = true;
    std::vector<std::string> asked;
    std::vector<engine::CompletionSource<bool>> answers;
    std::size_t answered = 0;
};

// The run around the window: the registries' records, the player's hand,
// the chosen tab.
class FakeRun : public PuzleRecordsPort, public ItemRecordsPort, public GameStatePort {
public:
    // Puts this one object behind three ports. The player port is not among them, so the fake
    // reports no carried item.
    void attach(engine::Component& owner)
    {
        GamePorts& ports = GamePorts::current();
        ports.puzleRecords.attach(*this, owner);
        ports.itemRecords.attach(*this, owner);
        ports.gameState.attach(*this, owner);
    }

    // A name without an entry in the map gives an empty optional, which is how a test leaves a
    // puzzle without a record. The found value is wrapped explicitly because nullopt and a bare
    // record share no common type for the conditional.
    std::optional<PuzleRecordFacts> puzleRecordNow(PuzleName name) const override
    {
        const auto found = puzles.find(name);
        return found == puzles.end() ? std::nullopt : std::optional<PuzleRecordFacts>{found->second};
    }
    PuzleName playerNearPuzleNow() const override { return nearPuzle; }
    std::optional<PuzleItemRecordFacts> puzleItemRecordNow(PuzleItemName name) const override
    {
        const auto found = items.find(name);
        return found == items.end() ? std::nullopt : std::optional<PuzleItemRecordFacts>{found->second};
    }
    // Hands the key back as the text, untranslated, so a test that sets nameKey to "Matches" can
    // expect that very word on the radar. Without a record the text is empty.
    std::string itemNameTextNow(PuzleItemName name) const override
    {
        return items.count(name) ? items.at(name).nameKey : std::string();
    }
    // The name is ignored and one distance serves every item, so the radar test tells its targets
    // apart by their names.
    std::optional<float> distanceFromPlayerNow(PuzleItemName) const override { return distance; }

    bool gameCompletedNow() const override { return false; }
    bool tutorialEnabledNow() const override { return false; }
    float interfaceTransparencyNow() const override { return 0.0f; }
    float joystickSizeNow() const override { return 0.75f; }
    HintType selectedHintTypeNow() const override { return hintType; }
    // What the window writes here comes back from selectedHintTypeNow(), so the chosen tab
    // outlasts closing the window.
    void OnChangeSelectedHintType(HintType type) override { hintType = type; }

    std::map<PuzleName, PuzleRecordFacts> puzles;
    std::map<PuzleItemName, PuzleItemRecordFacts> items;
    PuzleName nearPuzle = PuzleName::NONE;
    std::optional<float> distance;
    HintType hintType = HintType::PUZLE;
};

// Has no behaviour of its own; it gives the ports a component to be attached with.
class RunOwner : public engine::Component {};

// The shipped HUD scene part, with its hint window and its records, in a
// level of the fixture (scene 3) or a scene that is none (scene 2, played
// as the menu), stepped in frames of 1/4 s until every entry is built.
class HintsWindowTest : public enginetest::RuntimeTest {
protected:
    HintsWindowTest() : RuntimeTest("interface") {}

    // The same object is bound under both interfaces, so the question whether an advert can show
    // and the request for it meet one script.
    void prepareRuntime(engine::Runtime& made) override
    {
        made.container().bind<IAdsRVDisplayer>().toInstance(ads_);
        made.container().bind<IAdsManager>().toInstance(ads_);
    }

    // The run is attached before the HUD is initialised, so its state can already be reached from
    // there. The wait watches the puzzle list alone; tests that use item entries afterwards rely
    // on those being built by then too.
    void play(int scene = kLevel)
    {
        start(scene);
        run_.attach(*world().createObject("Run")->addComponent<RunOwner>());
        GameUIManager::instance->Initialize();
        framesUntil([this] { return window().hintPuzleInstances.size() == window().hintPuzles.size(); });
    }
    // Stands for the next process. The new script starts with empty lists and index 0, and it has
    // to be in place before play() starts the scene. run_ is kept, so its records, distance and
    // chosen tab carry over.
    void again()
    {
        restart();
        ads_ = std::make_shared<ScriptedRewarded>();
        play();
    }

    HintsWindowController& window() { return *HintsWindowController::instance; }
    GameUIManager& hud() { return *GameUIManager::instance; }
    engine::MusicPlayer& music() { return runtime().service<engine::AudioManager>().musicPlayer(0); }
    // These lookups are dereferenced unchecked, so the name must belong to a record the window
    // holds, and entryOf() also needs the entry to be built. They give references to the window's
    // own data, which lets a test set flags directly.
    HintPuzleItemData& item(PuzleItemName name) { return *window().GetHintPuzleItemByName(name); }
    HintPuzleData& puzle(PuzleName name) { return *window().GetHintPuzleByName(name); }
    HintPuzleItemBehaviour& entryOf(PuzleItemName name)
    {
        return *window().GetItemInstanceByData(item(name));
    }
    HintPuzleBehaviour& entryOf(PuzleName name) { return *window().GetPuzleInstanceByData(puzle(name)); }
    std::string stored() { return runtime().preferences().getString("hints_data"); }
    // The search goes on one character after each match, so overlapping matches would count as
    // well.
    static int count(const std::string& text, const std::string& part)
    {
        int found = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++found;
        }
        return found;
    }

    static constexpr int kMenuLike = 2;
    static constexpr int kLevel = 3;
    std::shared_ptr<ScriptedRewarded> ads_ = std::make_shared<ScriptedRewarded>();
    FakeRun run_;
};

TEST_F(HintsWindowTest, AWatchedAdvertUnlocksBothLinkedSidesStoresEveryRecordAndTheNextProcessReadsThem)
{
    play();
    window().ShowWindow();
    window().OnSelectedPuzleItem(PuzleItemName::CERILLAS);
    component<Hint_PuzleItem_LinkedPuzle>("ItemLinkedPuzle").OnClickVideoButton();
    ASSERT_EQ(ads_->asked, std::vector<std::string>{"HINT_UNLOCKITEM_LINKEDPUZLE CERILLAS"});
    EXPECT_FALSE(item(PuzleItemName::CERILLAS).linkedPuzleUnlocked) << "nothing before the answer";
    ads_->answer(true);
    frames(1);

    EXPECT_TRUE(item(PuzleItemName::CERILLAS).linkedPuzleUnlocked);
    EXPECT_TRUE(puzle(PuzleName::COLOCAR_CERILLAS).linkedItemUnlocked);
    const std::string text = stored();
    EXPECT_EQ(text.rfind("{\"puzles\":[{\"id\":0,\"info\":0,\"linked\":0,\"location\":0},", 0), 0u) << text;
    // In the stored text "info" belongs to puzzles alone while "location" is in both kinds of
    // record. The first count therefore gives the 36 puzzles, and the second adds the 26 items to
    // them.
    EXPECT_EQ(count(text, "\"info\""), 36) << "every puzzle record";
    EXPECT_EQ(count(text, "\"location\""), 36 + 26) << "and every item record";
    // The sum is 0 + 2 + 0: one "linked" on the puzzle and one on the item. A third flag set by
    // mistake anywhere in the text would show up here.
    EXPECT_EQ(count(text, "\"info\":1") + count(text, "\"linked\":1") + count(text, "\"location\":1"), 2)
        << text;
    EXPECT_NE(text.find("{\"id\":22,\"info\":0,\"linked\":1,\"location\":0}"), std::string::npos);
    EXPECT_NE(text.find("{\"id\":3,\"linked\":1,\"location\":0}"), std::string::npos);

    // The window is built anew from here, so the two flags below can only have come from the
    // stored text.
    again();
    EXPECT_TRUE(item(PuzleItemName::CERILLAS).linkedPuzleUnlocked);
    EXPECT_TRUE(puzle(PuzleName::COLOCAR_CERILLAS).linkedItemUnlocked);
    EXPECT_FALSE(item(PuzleItemName::MAP).linkedPuzleUnlocked);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Info, "Hints Loaded from disk"));
    EXPECT_EQ(stored(), text) << "reading writes nothing";
}

TEST_F(HintsWindowTest, UnlockingAPuzzlesItemsMarksEachItemAndARefusedOrLateAnswerUnlocksNothing)
{
    play();
    window().ShowWindow();
    window().OnSelectedPuzle(PuzleName::BREAK_CIRCUS_PATCH);
    auto& linkedItems = component<Hint_Puzle_LinkedItem>("PuzleLinkedItems");

    // While nothing can show, no request enters the script. The refusal below therefore settles
    // request 0 and the watched advert request 1.
    ads_->available = false;
    linkedItems.OnClickVideoButton();
    EXPECT_TRUE(ads_->asked.empty()) << "a placement that cannot show is not asked for";
    ads_->available = true;
    linkedItems.OnClickVideoButton();
    ads_->answer(false);
    frames(1);
    EXPECT_FALSE(puzle(PuzleName::BREAK_CIRCUS_PATCH).linkedItemUnlocked);
    // The key is still absent after a refusal: storing goes with an unlock, not with asking.
    EXPECT_FALSE(runtime().preferences().hasKey("hints_data"));

    linkedItems.OnClickVideoButton();
    ads_->answer(true);
    frames(1);
    EXPECT_EQ(ads_->asked.back(), "HINT_UNLOCKPUZLE_LINKEDITEM BREAK_CIRCUS_PATCH");
    EXPECT_TRUE(puzle(PuzleName::BREAK_CIRCUS_PATCH).linkedItemUnlocked);
    // Three items are linked to this puzzle, so the single advert has to mark each of them, in
    // memory and in the stored text.
    for (const PuzleItemName bear :
         {PuzleItemName::PELUCHE_1, PuzleItemName::PELUCHE_2, PuzleItemName::PELUCHE_3}) {
        EXPECT_TRUE(item(bear).linkedPuzleUnlocked) << static_cast<int>(bear);
        EXPECT_NE(stored().find("{\"id\":" + std::to_string(static_cast<int>(bear)) + ",\"linked\":1"),
                  std::string::npos);
    }

    // An answer that comes once its panel is gone changes nothing.
    window().OnSelectedPuzle(PuzleName::PLACE_MAP);
    linkedItems.OnClickVideoButton();
    // The advert is still pending when its panel goes. From here on linkedItems refers to a
    // destroyed component and must not be used again.
    world().destroy(linkedItems.object());
    frames(1);
    ads_->answer(true);
    frames(1);
    EXPECT_FALSE(puzle(PuzleName::PLACE_MAP).linkedItemUnlocked);
}

TEST_F(HintsWindowTest, StoredTextThatCannotBeReadKeepsTheAuthoredFlagsAndNamesTheKey)
{
    start(kLevel);
    // The puzzle record is well formed and stands before the faulty item. That its flag stays off
    // after loading shows that the whole text has to be read before any flag is applied.
    runtime().preferences().setString("hints_data",
                                      "{\"puzles\":[{\"id\":5,\"info\":1}],\"items\":[{\"id\":\"x\"}]}");
    again();
    EXPECT_FALSE(puzle(PuzleName::CAPTURAR_GATO).infoUnlocked) << "nothing of a faulty document is taken";
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "hints_data: items[0].id is not a whole number"));

    // This text can be read, so its odd values cost only themselves: puzzle 5 still takes its info
    // flag although its linked value is 2 and the next record has an id the window does not know.
    runtime().preferences().setString("hints_data",
                                      "{\"puzles\":[{\"id\":5,\"info\":1,\"linked\":2},{\"id\":77,"
                                      "\"info\":1}],\"items\":[]}");
    again();
    EXPECT_TRUE(puzle(PuzleName::CAPTURAR_GATO).infoUnlocked);
    EXPECT_FALSE(puzle(PuzleName::CAPTURAR_GATO).linkedItemUnlocked) << "2 reads as locked";
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Info, "Try get puzzle with ID=77"))
        << "an unknown id is skipped";
}

TEST_F(HintsWindowTest, OpeningInALevelPausesOnThePuzzleAtHandAndTheCarriedItem)
{
    play();
    run_.nearPuzle = PuzleName::COLOCAR_CERILLAS;
    // Sets the scale to 1 first, so that both the stop to 0 and the return to 1 can be seen.
    runtime().time().setTimeScale(1.0);
    window().ShowWindow();
    frames(1);
    EXPECT_EQ(runtime().time().timeScale(), 0.0);
    EXPECT_TRUE(music().isPaused());
    EXPECT_EQ(run_.hintType, HintType::PUZLE);
    // Pointers are compared, so the selection has to be the window's own record and not a copy
    // with the same name.
    EXPECT_EQ(window().lastSelectedPuzleData, &puzle(PuzleName::COLOCAR_CERILLAS));
    EXPECT_TRUE(GameUIManager::isShown(entryOf(PuzleName::COLOCAR_CERILLAS).selection));
    EXPECT_EQ(window().lastSelectedItemData, &item(PuzleItemName::NONE))
        << "the first entry, nothing carried";
    window().HideWindow();
    frames(1);
    EXPECT_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_FALSE(music().isPaused());

    // Away from the puzzle the tab last chosen shows, both lists keeping their selection.
    run_.nearPuzle = PuzleName::NONE;
    window().OnSelecthintType(HintType::ITEM, false);
    window().OnSelectedPuzleItem(PuzleItemName::MAP);
    window().ShowWindow();
    EXPECT_EQ(run_.hintType, HintType::ITEM);
    EXPECT_EQ(window().lastSelectedItemData, &item(PuzleItemName::MAP));
    EXPECT_EQ(window().lastSelectedPuzleData, &puzle(PuzleName::COLOCAR_CERILLAS));
    // Index 0 is the items tab and index 1 the puzzles tab. Choosing a tab shows its content,
    // hides the other one and leaves its button under foregroundContent.
    EXPECT_TRUE(GameUIManager::isShown(window().hintTypeButtons[0].content));
    EXPECT_FALSE(GameUIManager::isShown(window().hintTypeButtons[1].content));
    EXPECT_EQ(window().hintTypeButtons[0].button->parentObject(), window().foregroundContent.get());
    EXPECT_FALSE(GameUIManager::isShown(entryOf(PuzleItemName::CERILLAS).selection));
}

TEST_F(HintsWindowTest, EachTabsListScrollsToTheEntrySelectedOnThatTab)
{
    play();
    frames(1);
    const HintTypeButton& items = window().hintTypeButtons[0];
    const HintTypeButton& puzles = window().hintTypeButtons[1];
    ASSERT_TRUE(items.scrollController && puzles.scrollController);
    // One focus point per record: selecting an entry needs a point of its own to scroll to.
    EXPECT_EQ(items.scrollController->controller->focusPoints().size(), window().hintPuzleItems.size());
    EXPECT_EQ(puzles.scrollController->controller->focusPoints().size(), window().hintPuzles.size());

    const auto list = window().itemsContent->getComponent<engine::RectTransform>();
    const float rows = static_cast<float>(window().hintPuzleItems.size());
    // The height of the first row stands for all rows, so the check below holds for a list of
    // equal rows.
    const float rowHeight =
        window().hintItemsInstances.front()->object().getComponent<engine::RectTransform>()->sizeDelta().y;
    EXPECT_GE(list->sizeDelta().y, rows * rowHeight) << "the list holds every row";

    window().ShowWindow();
    window().OnSelecthintType(HintType::ITEM, false);
    const float top = list->anchoredPosition().y;
    window().OnSelectedPuzleItem(PuzleItemName::LLAVES_REPUESTO);
    // The content moves up while the list scrolls down, so a larger y means further down. NONE is
    // the first row and LLAVES_REPUESTO the last, which makes the two moves as long as the list
    // allows.
    EXPECT_GT(list->anchoredPosition().y, top) << "the last row scrolled into view";
    const float scrolled = list->anchoredPosition().y;
    window().OnSelectedPuzleItem(PuzleItemName::LLAVES_REPUESTO);
    EXPECT_EQ(list->anchoredPosition().y, scrolled) << "selecting it again moves nothing";
    window().OnSelectedPuzleItem(PuzleItemName::NONE);
    EXPECT_LT(list->anchoredPosition().y, scrolled) << "back up to the first row";

    // A selection made for the other tab leaves this tab's list where it is.
    const auto puzleList = window().puzlesContent->getComponent<engine::RectTransform>();
    const float puzleTop = puzleList->anchoredPosition().y;
    // The items tab is still the open one here, so this selection must not move the puzzles list.
    window().OnSelectedPuzle(PuzleName::ABRIR_JAULA);
    EXPECT_EQ(puzleList->anchoredPosition().y, puzleTop);
}

TEST_F(HintsWindowTest, OpeningOutsideALevelLeavesTheGameRunning)
{
    // The time scale is not set in this test: 1.0 is what the scene starts with, and opening the
    // window must leave it alone.
    play(kMenuLike);
    window().ShowWindow();
    frames(1);
    EXPECT_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_FALSE(music().isPaused());
    EXPECT_TRUE(GameUIManager::isShown(window().window));
    window().HideWindow();
    EXPECT_FALSE(GameUIManager::isShown(window().window));
}

TEST_F(HintsWindowTest, TheHintsAlertFollowsZonesPuzzlesAndItems)
{
    play();
    // A default record stands for an open puzzle, PLACE_MAP for a completed one. CERILLAS is
    // linked to the first and MAP to the second, which decides the alert when either item is
    // taken.
    run_.puzles[PuzleName::COLOCAR_CERILLAS] = PuzleRecordFacts{};
    PuzleRecordFacts done;
    done.completed = true;
    run_.puzles[PuzleName::PLACE_MAP] = done;
    const auto alert = [this] { return GameUIManager::isShown(hud().alertIcon); };

    window().OnEnterPuzleZone(PuzleName::COLOCAR_CERILLAS);
    EXPECT_TRUE(alert());
    window().OnLeavePuzleZone(PuzleName::NONE);
    EXPECT_FALSE(alert()) << "nothing carried";
    window().OnTakePuzleItem(PuzleItemName::MAP);
    EXPECT_FALSE(alert()) << "its puzzle is completed";
    window().OnTakePuzleItem(PuzleItemName::CERILLAS);
    EXPECT_TRUE(alert()) << "its puzzle is open";
    // The fake's record is not changed and still says open, so it is this call that hides the
    // alert. Entering the zone again afterwards comes before the drop, so that the drop is tested
    // on a puzzle still on record as open.
    window().OnCompletePuzle(PuzleName::COLOCAR_CERILLAS);
    EXPECT_FALSE(alert());
    window().OnEnterPuzleZone(PuzleName::COLOCAR_CERILLAS);
    window().OnDropItem(PuzleItemName::CERILLAS);
    EXPECT_FALSE(alert()) << "dropping any item hides it";
}

TEST_F(HintsWindowTest, TheRadarCountsGameTimeAndFollowsTheLastItemTurnedOn)
{
    play();
    run_.items[PuzleItemName::CERILLAS].nameKey = "Matches";
    run_.items[PuzleItemName::LLAVES_REPUESTO].nameKey = "Keys";
    run_.distance = 12.34f;
    // One frame is enough for the first distance to appear, cut to one decimal: 12.34 shows as
    // "12.3m".
    window().OnEnableRadarOnItem(item(PuzleItemName::CERILLAS));
    frames(1);
    EXPECT_TRUE(GameUIManager::isShown(hud().radarUI));
    EXPECT_EQ(hud().radarName->text(), "Matches");
    EXPECT_EQ(hud().radarDistanceText->text(), "12.3m");

    run_.distance = 5.0f;
    runtime().time().setTimeScale(0.0);
    // Four frames are 1 s of real time but no game time at scale 0, so the new distance does not
    // reach the text. At scale 1 the two frames below, 0.5 s of game time, are enough.
    frames(4);
    EXPECT_EQ(hud().radarDistanceText->text(), "12.3m") << "stands still while paused";
    runtime().time().setTimeScale(1.0);
    frames(2);
    EXPECT_EQ(hud().radarDistanceText->text(), "5.0m");

    // Set by hand so that its clearing can be seen. The radar follows one item at a time, so
    // turning it on for the keys has to switch the matches off.
    item(PuzleItemName::CERILLAS).locationBoosterEnabled = true;
    window().OnEnableRadarOnItem(item(PuzleItemName::LLAVES_REPUESTO));
    frames(1);
    EXPECT_FALSE(item(PuzleItemName::CERILLAS).locationBoosterEnabled);
    EXPECT_EQ(hud().radarName->text(), "Keys");
    EXPECT_TRUE(window().isRadarFollowing(PuzleItemName::LLAVES_REPUESTO));

    // Naming an item the radar does not follow logs an error and leaves the radar on.
    // OnDisableRadar() takes no item and ends whichever one is followed.
    window().OnDisableRadarOnItem(item(PuzleItemName::CERILLAS));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error,
                                "No se puede deshabilitar un item que no se estaba usando en el radar..."));
    EXPECT_TRUE(GameUIManager::isShown(hud().radarUI));
    window().OnDisableRadar();
    EXPECT_FALSE(GameUIManager::isShown(hud().radarUI));
    EXPECT_FALSE(window().isRadarFollowing(PuzleItemName::LLAVES_REPUESTO));
}

TEST_F(HintsWindowTest, ResetDataForgetsTheRadarUnlocksAndTheSelectionsButNotTheStoredHints)
{
    play();
    item(PuzleItemName::MAP).locationBoosterUnlocked = true;
    item(PuzleItemName::MAP).locationBoosterEnabled = true;
    // This flag is set through the window's own unlock, while the two radar flags above are set
    // directly. The reset has to tell them apart: radar flags go, the hint stays.
    window().OnUnlockLocationOfItem(PuzleItemName::MAP);
    window().OnSelectedPuzleItem(PuzleItemName::MAP);
    window().ResetData();
    EXPECT_FALSE(item(PuzleItemName::MAP).locationBoosterUnlocked);
    EXPECT_FALSE(item(PuzleItemName::MAP).locationBoosterEnabled);
    EXPECT_TRUE(item(PuzleItemName::MAP).locationUnlocked);
    EXPECT_EQ(window().lastSelectedItemData, nullptr);
}

TEST_F(HintsWindowTest, EntriesShowTheirTermClampTheirIconAndEarnAStar)
{
    // The records are filled in before the scene starts, because the entries take their name and
    // icon from them while they are built. This is also why the run is attached before the wait
    // for the entries.
    run_.items[PuzleItemName::CERILLAS].nameKey = "item_cerillas";
    run_.items[PuzleItemName::CERILLAS].icon = "sprites/tall.png";
    run_.items[PuzleItemName::MAP].nameKey = "item_map";
    run_.items[PuzleItemName::MAP].icon = "sprites/near-square.png";
    start(kLevel);
    run_.attach(*world().createObject("Run")->addComponent<RunOwner>());
    framesUntil([this] { return window().hintPuzleInstances.size() == window().hintPuzles.size(); });

    const auto size = [](HintPuzleItemBehaviour& entry) {
        return entry.icon->getComponent<engine::RectTransform>()->sizeDelta();
    };
    // The two pictures end up with different rectangles, 50 by 70 for the tall one and 60 by 64
    // for the near-square one, so the size depends on the picture's shape.
    EXPECT_EQ(size(entryOf(PuzleItemName::CERILLAS)), (engine::Vector2{50.0f, 70.0f}));
    EXPECT_EQ(size(entryOf(PuzleItemName::MAP)), (engine::Vector2{60.0f, 64.0f}));
    EXPECT_EQ(entryOf(PuzleItemName::MAP).nameText->key(), "item_map");
    EXPECT_EQ(entryOf(PuzleItemName::NONE).nameText->key(), "item_card");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "No se ha encontrado el item BOMBONA"));
    // A missing record costs the entry its icon and logs a warning, but the entry itself is still
    // built.
    EXPECT_EQ(entryOf(PuzleItemName::BOMBONA).icon->sprite(), "") << "no record, no icon";

    HintPuzleItemBehaviour& matches = entryOf(PuzleItemName::CERILLAS);
    // Setting flags on the record does not redraw the entry, so CheckCompleted() has to run before
    // the star is read. An item needs two flags, linked puzzle and location; with the location and
    // the radar alone the star stays off.
    item(PuzleItemName::CERILLAS).locationUnlocked = true;
    item(PuzleItemName::CERILLAS).locationBoosterUnlocked = true;
    matches.CheckCompleted();
    EXPECT_FALSE(GameUIManager::isShown(matches.starCompleted)) << "the radar does not count";
    item(PuzleItemName::CERILLAS).linkedPuzleUnlocked = true;
    matches.CheckCompleted();
    EXPECT_TRUE(GameUIManager::isShown(matches.starCompleted));

    HintPuzleBehaviour& chapel = entryOf(PuzleName::ACCEDER_CAPILLA);
    puzle(PuzleName::ACCEDER_CAPILLA).infoUnlocked = true;
    puzle(PuzleName::ACCEDER_CAPILLA).linkedItemUnlocked = true;
    chapel.CheckCompleted();
    // A puzzle needs three flags, info, linked items and location. Two of three give no star.
    EXPECT_FALSE(GameUIManager::isShown(chapel.star_completed));
    puzle(PuzleName::ACCEDER_CAPILLA).locationUnlocked = true;
    chapel.CheckCompleted();
    EXPECT_TRUE(GameUIManager::isShown(chapel.star_completed));
}

} // namespace
} // namespace interfacetest
