// The travel map: the window opens over a level with the player held still,
// marks the level the player is in, and sends him to the location picked;
// the neighbourhood is the game's end and takes the spare keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"
#include "game/interface/MapLocations.h"
#include "game/interface/MapSelectionItemBehaviour.h"
#include "game/interface/SelectMapWindowController.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

// The player as the map asks about him: what he carries, and whether he
// may move and look.
class MapPlayer : public PlayerPort, public LookPort {
public:
    bool isStandingNow() const override { return true; }
    void SwitchStandUp() override {}
    void DropItem() override {}
    void Shoot() override {}
    void OnUseCurrentItem() override {}
    PuzleItemName carriedItemNow() const override { return carried; }
    engine::Ref<engine::Object> carriedItemObjectNow() const override { return {}; }
    bool isOnCarNow() const override { return false; }
    bool knowsEnemyChasingNow() const override { return false; }
    void SetCanMove(bool can) override { canMove = can; }
    void SetMoverEnabled(bool) override {}
    void PlaceEyesAt(const engine::Vector3&) override {}
    engine::Ref<engine::Object> mainCameraNow() const override { return {}; }
    void SetViewDistance(float) override {}
    void InitializeOnStartGame() override {}
    void SetCanLook(bool can) override { canLook = can; }
    void ReadyLook() override {}
    void SwitchOffLook() override {}
    void UpdateSensibility() override {}
    void OnEndAnimationAction(const engine::Transform&) override {}

    // These three fields are the only live part of the port: a test sets carried to decide what
    // the map finds in the player's hands, and the two flags store what the game last asked for.
    // Both flags start true, so a false after the map opens can only come from a call made through
    // the port. The other queries give fixed answers and the other actions do nothing.
    PuzleItemName carried = PuzleItemName::NONE;
    bool canMove = true;
    bool canLook = true;
};

// One entry of the window as a level's interface authors it.
struct Entry {
    // The references are kept apart from the map record so that a test can inspect the widgets
    // themselves instead of trusting what the window says about them.
    engine::Ref<engine::Object> object;
    engine::Ref<engine::Object> button;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> backing;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> shadow;
};

// Tests that use window_, controller_ or entries_ must call playIn first, since it is what fills
// them, and openMap after it. The tests that begin with toMenu instead leave those members empty
// and reach the window through its static instance or static lookups.
class MapSelectionTest : public FlowTest {
protected:
    // A run in the level at that build index, with the player attached and
    // the window given its root, its lives label and one entry per record
    // (all under the HUD, which outlives the levels).
    void playIn(int buildIndex)
    {
        toMenu();
        startRun(GameMode::NORMAL);
        // The run already begins in the level at build index 3, so only the other levels need a
        // journey.
        if (buildIndex != 3) {
            travelTo(buildIndex);
        }
        // With each cutscene marked as completed, a later journey in the test has none of them
        // left to play. This comes after travelTo, so it affects only journeys that follow.
        for (BetweenCutScene& cutScene : GameManager::instance->cutScenes) {
            cutScene.completed = true;
        }
        GamePorts::current().player.attach(player_, *GameManager::instance);
        GamePorts::current().look.attach(player_, *GameManager::instance);
        window_ = SelectMapWindowController::instance.get();
        ASSERT_NE(window_, nullptr);
        engine::Object& hud = window_->object();
        window_->window = child(hud, "MapWindow");
        // The root starts inactive, so the window counts as shown only once the map has really
        // been opened.
        window_->window->setActive(false);
        window_->lifesCountText = child(hud, "Lifes")->addComponent<engine::Text>();
        // Entries are added in the order of the records, and entryOf and the tests rely on equal
        // positions in the two lists. The record is taken by reference because makeEntry writes
        // the item and the icon names into it.
        for (MapData& map : window_->mapDataItems) {
            entries_.push_back(makeEntry(*window_->window, map));
        }
        controller_ = GamePlayController::instance.get();
        ASSERT_NE(controller_, nullptr);
    }

    engine::Ref<engine::Object> child(engine::Object& parent, const std::string& name)
    {
        engine::Ref<engine::Object> made = world().createObject(name);
        made->setParent(&parent);
        return made;
    }

    Entry makeEntry(engine::Object& parent, MapData& map)
    {
        const std::string name = map.nameKey;
        Entry entry;
        entry.object = child(parent, name);
        entry.button = child(*entry.object, name + " button");
        // The item is given the button, the label, the icon and the shadow, but not the backing.
        // What ties the backing to the entry's behaviour is that the label is its child, so the
        // label must stay under it for the check of the backing in expectLook to hold.
        engine::Ref<engine::Object> backing = child(*entry.object, name + " backing");
        entry.backing = backing->addComponent<engine::Image>();
        entry.label = child(*backing, name + " label")->addComponent<engine::Text>();
        entry.icon = child(*entry.object, name + " icon")->addComponent<engine::Image>();
        // The shadow is a second Image on the same object as the icon. A lookup by type on that
        // object would have two candidates, which is why the item receives each one explicitly.
        entry.shadow = entry.icon->object().addComponent<engine::Image>();
        auto item = entry.object->addComponent<MapSelectionItemBehaviour>();
        item->button = entry.button;
        item->locationName = entry.label;
        item->icon = entry.icon;
        item->iconShadow = entry.shadow;
        map.item = item;
        // The icon names are built from the record's key, so an icon taken from another record, or
        // the wrong one of the pair, fails the comparison. For example, map_cine gets "map_cine
        // here" and "map_cine there".
        map.selectedIcon = name + " here";
        map.notSelectedIcon = name + " there";
        return entry;
    }

    // The entry of the record of that game scene.
    const Entry& entryOf(GameScene scene)
    {
        for (std::size_t i = 0; i < window_->mapDataItems.size(); ++i) {
            if (window_->mapDataItems[i].scene == scene) {
                return entries_[i];
            }
        }
        // The function returns a reference, so with no matching record there is nothing valid to
        // return and the test ends with an exception.
        throw std::runtime_error("no entry for the scene");
    }

    // One flag decides all five expectations, so an entry that was only partly updated, say with a
    // new icon but the old label colour, fails. The trace carries the record's key because callers
    // check several entries in a row.
    static void expectLook(const Entry& entry, const MapData& map, bool current)
    {
        SCOPED_TRACE(map.nameKey);
        EXPECT_EQ(entry.button->activeSelf(), !current) << "only destinations can be tapped";
        EXPECT_EQ(entry.icon->sprite(), current ? map.selectedIcon : map.notSelectedIcon);
        EXPECT_EQ(entry.shadow->enabled(), current);
        EXPECT_EQ(entry.backing->enabled(), current);
        const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
        const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
        EXPECT_EQ(entry.label->color(), current ? black : white);
    }

    // The map is read: the window opens over the level.
    void openMap()
    {
        controller_->OnShowMapSelection();
        ASSERT_TRUE(window_->isShown());
    }

    MapPlayer player_;
    SelectMapWindowController* window_ = nullptr;
    // Taken when playIn ends, for the level then active. The tests that travel on read its state
    // before stepping to the next level, not after.
    GamePlayController* controller_ = nullptr;
    std::vector<Entry> entries_;
};

TEST_F(MapSelectionTest, OpeningMarksTheCurrentLevelAndGoingBackGivesThePlayerBack)
{
    playIn(6);
    ASSERT_EQ(window_->mapDataItems.size(), 5U);
    GameManager::instance->usedLifesAmount = 1;
    openMap();
    EXPECT_FALSE(player_.canMove);
    EXPECT_FALSE(player_.canLook);
    // The label shows the lives left, not those used: with one used it reads 2, so the total here
    // is 3. When the used count is set equal to the total further down, it reads 0.
    EXPECT_EQ(window_->lifesCountText->text(), "2");
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const MapData& map = window_->mapDataItems[i];
        // Build index 6 is CEMENTERIO, so exactly that record must look current and the other four
        // must look like destinations.
        expectLook(entries_[i], map, map.scene == GameScene::CEMENTERIO);
    }

    controller_->OnCloseMapSelectionUI();
    EXPECT_FALSE(window_->isShown());
    EXPECT_TRUE(player_.canMove);
    EXPECT_TRUE(player_.canLook);

    // Opened again with every life used, the marks are rebuilt.
    GameManager::instance->usedLifesAmount = GameManager::instance->totalLifeAmount;
    // The second opening starts from entries that were already marked, so it shows that marking
    // can be repeated and that the label is read afresh from the game manager.
    openMap();
    EXPECT_EQ(window_->lifesCountText->text(), "0");
    expectLook(entryOf(GameScene::CEMENTERIO), *window_->GetMapDataOfScene(GameScene::CEMENTERIO), true);
    expectLook(entryOf(GameScene::CINE), *window_->GetMapDataOfScene(GameScene::CINE), false);
    EXPECT_EQ(activeScene(), 6) << "going back changed nothing of the run";
}

TEST_F(MapSelectionTest, PickingAnotherLevelClosesTheWindowAndStartsTheJourney)
{
    playIn(3);
    openMap();
    expectLook(entryOf(GameScene::BARRIO), *window_->GetMapDataOfScene(GameScene::BARRIO), true);
    // The pick goes through the controller, as a tap would. The checks before stepUntil run
    // without a frame in between, so closing the window, hiding the interface and ending the level
    // must all happen inside this call.
    controller_->OnSelectMap(entryOf(GameScene::CASETA).object);
    EXPECT_FALSE(window_->isShown());
    EXPECT_TRUE(contains(interface_.hud->calls, "OnSelectMap"));
    EXPECT_TRUE(contains(interface_.hud->calls, "HideGameUI"));
    EXPECT_TRUE(contains(interface_.hints->calls, "OnDisableRadar"));
    EXPECT_TRUE(contains(interface_.messages->calls, "ForceHideMessage"));
    EXPECT_EQ(controller_->gameplayState(), GameplayState::Ending);
    EXPECT_FALSE(GameManager::instance->gameCompleted);
    EXPECT_TRUE(stepUntil([this] { return activeScene() == 4 && settled(); }));
}

TEST_F(MapSelectionTest, APickStartsTheJourneyOfTheNewestControllerOnly)
{
    playIn(3);
    openMap();
    // Adding a second controller makes it the newest while controller_ still points to the level's
    // own. The state of the older one is saved after that, so the final comparison measures the
    // pick alone and not the arrival of the newcomer.
    GamePlayController& newer =
        *child(*world().createObject("Newer"), "Controller")->addComponent<GamePlayController>();
    const GameplayState before = controller_->gameplayState();
    // The window is called directly here, so neither controller is favoured by being the one that
    // received the tap.
    ASSERT_TRUE(window_->ClickedMapItem(entryOf(GameScene::CASETA).object));
    EXPECT_EQ(newer.gameplayState(), GameplayState::Ending);
    EXPECT_EQ(controller_->gameplayState(), before) << "an older controller stays out of it";
}

TEST_F(MapSelectionTest, TheNeighbourhoodIsRefusedWithoutTheSpareKeys)
{
    playIn(5);
    openMap();
    // An empty hand and a wrong key must be refused alike: what counts is carrying the spare keys,
    // not carrying some key.
    for (PuzleItemName carried : {PuzleItemName::NONE, PuzleItemName::LLAVE_PUERTA_EMERGENCIA}) {
        SCOPED_TRACE(static_cast<int>(carried));
        player_.carried = carried;
        // Clearing the messages on each round lets the comparison demand exactly one message per
        // refusal. The HUD calls are not cleared, so the check on them covers the rounds so far.
        interface_.messages->calls.clear();
        controller_->OnSelectMap(entryOf(GameScene::BARRIO).object);
        EXPECT_TRUE(window_->isShown());
        EXPECT_EQ(interface_.messages->calls,
                  std::vector<std::string>{"ShowLocalizedMessage message_needcagekey 10"});
        EXPECT_FALSE(contains(interface_.hud->calls, "OnSelectMap"));
        EXPECT_EQ(controller_->gameplayState(), GameplayState::Playing);
        EXPECT_FALSE(GameManager::instance->gameCompleted);
    }
    // Letting frames pass catches a journey that was scheduled by the refused pick and would only
    // show later.
    frames(20);
    EXPECT_EQ(activeScene(), 5) << "the game goes on in the level";
}

TEST_F(MapSelectionTest, TheNeighbourhoodWithTheSpareKeysCompletesTheGameAndLeaves)
{
    playIn(5);
    openMap();
    player_.carried = PuzleItemName::LLAVES_REPUESTO;
    controller_->OnSelectMap(entryOf(GameScene::BARRIO).object);
    // Completion and the level's end are both expected without stepping a frame, so the pick
    // itself has to complete the game as well as start leaving.
    EXPECT_TRUE(GameManager::instance->gameCompleted);
    EXPECT_FALSE(window_->isShown());
    EXPECT_EQ(controller_->gameplayState(), GameplayState::Ending);
    EXPECT_TRUE(contains(interface_.hud->calls, "OnSelectMap"));
}

TEST_F(MapSelectionTest, PicksThatLeadNowhereLeaveTheWindowOpenAndTheGameAsItWas)
{
    playIn(4);
    openMap();
    engine::Ref<engine::Object> plain = child(window_->object(), "Plain");
    engine::Ref<engine::Object> stray = child(window_->object(), "Stray");
    // This object has the behaviour an entry needs, yet no record refers to it, so it passes the
    // component check that stops "Plain" and fails only at the search through the records. That
    // case is logged as a warning, the other two as errors.
    stray->addComponent<MapSelectionItemBehaviour>();
    struct Case {
        engine::Ref<engine::Object> item;
        engine::LogLevel level;
        const char* error;
    };
    const std::vector<Case> cases{{{}, engine::LogLevel::Error, "El item es null"},
                                  {plain, engine::LogLevel::Error, "El item no es un botón de map item"},
                                  {stray, engine::LogLevel::Warning, "no map record has the entry Stray"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        log_.clear();
        // Each item is tried twice: on the window, for the returned false and the logged reason,
        // and then through the controller, to show that a false result stops the level from
        // ending.
        EXPECT_FALSE(window_->ClickedMapItem(c.item));
        EXPECT_TRUE(log_.containsAt(c.level, c.error));
        controller_->OnSelectMap(c.item);
        EXPECT_TRUE(window_->isShown());
        EXPECT_FALSE(contains(interface_.hud->calls, "OnSelectMap"));
        EXPECT_EQ(controller_->gameplayState(), GameplayState::Playing);
    }
}

TEST_F(MapSelectionTest, RecordsAreFoundByBuildIndexAndTheWindowReportsMissingEntries)
{
    toMenu();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning,
                                "the map window has no window object; its maps only name the locations"));
    EXPECT_FALSE(log_.containsAt(engine::LogLevel::Error, "Hay algun mapa sin referencia del item"))
        << "a window without its interface has no entries to miss";
    const SelectMapWindowController& window = *SelectMapWindowController::instance;
    struct Case {
        int buildIndex;
        const char* nameKey;
    };
    // Indices 0 and 10 are not levels of their own in this table but still resolve to the
    // neighbourhood's record, while 8 yields null. Callers must therefore be ready for a null
    // result.
    const std::vector<Case> cases{{3, "map_barrio"}, {4, "map_caseta"},  {7, "map_cine"},
                                  {0, "map_barrio"}, {10, "map_barrio"}, {8, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buildIndex);
        const MapData* map = window.GetMapData(c.buildIndex);
        if (c.nameKey) {
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(map->nameKey, c.nameKey);
        } else {
            EXPECT_EQ(map, nullptr) << "the game-over scene has no record";
        }
    }

    // The log is cleared first so that the error must come from the new window, whose list of
    // records is empty. No frame is stepped, so the check for an empty list runs while the
    // component is being added.
    log_.clear();
    world().createObject("Empty map")->addComponent<SelectMapWindowController>();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "No hay items en la lista de mapas..."));
}

TEST_F(MapSelectionTest, TheTransitionNamesTheNextLevelAfterALevelsWindowHasGone)
{
    toMenu();
    startRun(GameMode::NORMAL);
    // The level's own window, the newest, goes with its level.
    world().createObject("Level map")->addComponent<SelectMapWindowController>();
    travelTo(4);
    // The level's window had taken over the instance, and its departure does not hand it back to
    // the older one. The lookups that follow are static and must still find the records, since the
    // transition needs the name of the next level at that moment.
    EXPECT_FALSE(SelectMapWindowController::instance) << "no window holds the instance now";
    ASSERT_NE(SelectMapWindowController::GetMapData(5), nullptr);
    EXPECT_EQ(SelectMapWindowController::GetMapData(5)->nameKey, "map_barrionuevo");
    log_.clear();
    travelTo(5);
    EXPECT_TRUE(log_.contains("Gameplay message: Heading to New Quarter"));
}

TEST_F(MapSelectionTest, ClosingTheCompleteGameWindowClearsTheCompletedRunAndReturnsToTheMenu)
{
    toMenu();
    startRun(GameMode::NORMAL);
    GameManager::instance->gameCompleted = true;
    GameplayEvents::current().completedGameLeft.raise(CompletedGameLeft{});
    // The flag is checked before any frame is stepped, so it must be cleared while the event is
    // being raised. The load may start later, which is why it is waited for separately, with its
    // own limit.
    EXPECT_FALSE(GameManager::instance->gameCompleted);
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->loading; }, 1.0));
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
}

TEST_F(MapSelectionTest, AMissingOrFaultyLocationsAssetIsOneErrorNamingItAndNoLocations)
{
    toMenu();
    struct Case {
        const char* path;
        const char* fault;
    };
    const std::vector<Case> cases{
        {"assets/maps/missing.json", "the locations asset "},
        {"assets/maps/broken.json", "assets/maps/broken.json: location 0"},
        {"../build.json", "../build.json: the path leaves the content folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log_.clear();
        // The same path is asked for twice on purpose. Both calls return nothing, but the error
        // count must stay at one, so a failed read has to be remembered just like a good one.
        EXPECT_TRUE(MapLocations::current().records(c.path).empty());
        EXPECT_TRUE(MapLocations::current().records(c.path).empty());
        EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, c.fault));
        EXPECT_EQ(log_.messages(engine::LogLevel::Error).size(), 1u) << "read once";
    }
}

TEST_F(MapSelectionTest, AuthoredRecordsReachTheirEntries)
{
    toMenu();
    // The window comes first and refers to objects 2 and 4, which appear later in the list, so
    // references must be resolved after all the objects exist. The second record leaves out its
    // item, which provides the missing entry that is checked below.
    const engine::Json document = engine::Json::parse(R"({
      "name": "Authored map",
      "objects": [
        {"id": 1, "name": "Authored window", "components": [
          {"type": "SelectMapWindowController", "fields": {
            "mapDataItems": [
              {"nameKey": "map_cine", "descriptionKey": "map_cine_desc", "scene": 5, "item": {"ref": 2},
               "selectedIcon": "cine here", "notSelectedIcon": "cine there"},
              {"nameKey": "map_caseta", "scene": 2}],
            "window": {"ref": 4}}}]},
        {"id": 4, "name": "Authored root"},
        {"id": 2, "name": "Cinema entry", "components": [
          {"type": "MapSelectionItemBehaviour", "fields": {"icon": {"ref": 3}}}]},
        {"id": 3, "name": "Cinema icon", "components": [{"type": "Image"}]}
      ]
    })");
    const auto authored = engine::Template::parse(document, "authored-map.json", engine::LayerTable{});
    // Cleared after parsing, so the missing-entry error has to come from creating the objects.
    log_.clear();
    world().instantiate(*authored);
    SelectMapWindowController& window = *SelectMapWindowController::instance;
    ASSERT_EQ(window.mapDataItems.size(), 2U);
    const MapData& cinema = window.mapDataItems.front();
    EXPECT_EQ(cinema.descriptionKey, "map_cine_desc");
    ASSERT_TRUE(cinema.item);
    EXPECT_EQ(cinema.item->object().name(), "Cinema entry");
    EXPECT_EQ(window.GetSelectedSprite(*cinema.item), "cine here");
    // The map was never opened here, so the icon must have been set while the window was being
    // created.
    EXPECT_EQ(cinema.item->icon->sprite(), "cine there") << "every entry starts as a destination";
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "Hay algun mapa sin referencia del item"))
        << "the hut's record has no entry";
    // The record is authored with scene 2 but looked up with 4: the scene field and the build
    // index are different numberings and must not be mixed.
    EXPECT_EQ(window.GetMapData(4)->nameKey, "map_caseta");
}

} // namespace
} // namespace flowtest
