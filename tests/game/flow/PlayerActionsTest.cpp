#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/monetization/IAdsRVDisplayer.h"
#include "game/shared/GamePorts.h"
#include "game/world/puzzles/PuzlesManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/PortRecorder.h"
#include "tests/game/monetization/DisplayerDouble.h"

namespace flowtest {
namespace {

// A second thing the player could have in front of him.
class OtherItem : public engine::Component {};

// The player, his interaction and his look as the controller sees them,
// recording what they are told.
class StandInPlayer : public PlayerPort, public InteractionPort, public LookPort {
public:
    // One object fills three ports. The owner given here is also the one to name when a port is
    // detached, as the first test does with the controller.
    void attach(engine::Component& owner)
    {
        GamePorts& ports = GamePorts::current();
        ports.player.attach(*this, owner);
        ports.interaction.attach(*this, owner);
        ports.look.attach(*this, owner);
    }

    bool hasInteractionNow() const override { return current && usable; }
    // With usable off the item is gone for the controller although current keeps it, so a test can
    // take the item away and give it back with one flag.
    engine::Ref<engine::Component> interactionItemNow() const override { return usable ? current : nullptr; }
    std::string interactionNameNow() const override { return interactionName; }
    void Interact() override { calls.push_back("Interact"); }
    void InteractOnPress() override { calls.push_back("InteractOnPress"); }
    void CompleteInteract() override { calls.push_back("CompleteInteract"); }
    void OnActionLoaded() override { calls.push_back("OnActionLoaded"); }
    bool isStandingNow() const override { return true; }
    void SwitchStandUp() override { calls.push_back("SwitchStandUp"); }
    void DropItem() override { calls.push_back("DropItem"); }
    void Shoot() override { calls.push_back("Shoot"); }
    void OnUseCurrentItem() override { calls.push_back("OnUseCurrentItem"); }
    PuzleItemName carriedItemNow() const override { return carried; }
    engine::Ref<engine::Object> carriedItemObjectNow() const override { return {}; }
    bool isOnCarNow() const override { return false; }
    bool knowsEnemyChasingNow() const override { return followed; }
    void SetCanMove(bool canMove) override { calls.push_back(canMove ? "canMove" : "cannotMove"); }
    // The empty overrides leave no trace in calls. Some tests compare the whole list, so recording
    // here would change what they have to expect.
    void SetMoverEnabled(bool) override {}
    void PlaceEyesAt(const engine::Vector3&) override {}
    engine::Ref<engine::Object> mainCameraNow() const override { return {}; }
    void SetCanLook(bool canLook) override { calls.push_back(canLook ? "canLook" : "cannotLook"); }
    void SetViewDistance(float) override {}
    void InitializeOnStartGame() override {}
    void ReadyLook() override {}
    void SwitchOffLook() override {}
    void UpdateSensibility() override {}
    void OnEndAnimationAction(const engine::Transform&) override {}

    engine::Ref<engine::Component> current;
    bool usable = true;
    std::string interactionName;
    PuzleItemName carried = PuzleItemName::NONE;
    bool followed = false;
    std::vector<std::string> calls;
};

class StandInHiding : public HidingPort {
public:
    bool isHiddenNow() const override { return hidden; }
    bool hasHidingPlaceNow() const override { return hasPlace; }
    // Hidden and having a place are set apart from each other; being hidden in a place needs both.
    bool isHiddenInPlaceNow() const override { return hidden && hasPlace; }
    void HideInPlace() override { calls.push_back("Hide"); }
    void LeavePlace() override { calls.push_back("Leave"); }

    bool hidden = false;
    bool hasPlace = true;
    std::vector<std::string> calls;
};

// Takes over the recorder's answers and changes one of them: whether an attack is going on.
class StandInEnemy : public PortRecorder {
public:
    bool isAttackingNow() const override { return attacking; }
    bool attacking = false;
};

// A rewarded advert at hand or not, watched to the end or not; the
// placements it showed are kept with their labels.
class StandInRewarded : public monetizationtest::DisplayerDouble<IAdsRVDisplayer> {
public:
    bool CanDisplayAd(const std::string&, bool) override { return available; }
    engine::Task<bool> DisplayAd(const std::string& placementName, bool) override
    {
        // Noted before the result is given, so an advert that is not watched to the end is still
        // in the list.
        shown.push_back(placementName);
        co_return watched;
    }
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& info, bool) override
    {
        // Placement and label are joined by a space. Without a label the space stays, which is why
        // one test expects "RECHARGE_WEAPON " with a blank at its end.
        shown.push_back(info.placementName + " " + info.info.value_or(""));
        co_return watched;
    }
    bool available = true;
    bool watched = true;
    std::vector<std::string> shown;
};

class PlayerActionsTest : public FlowTest {
protected:
    // Into the first level with the stand-ins attached and a puzzle list.
    void enterFirstLevel()
    {
        toMenu();
        GamePorts& ports = GamePorts::current();
        // Attached before startRun, because the start of the run already calls InitializeFirst on
        // the items. The game manager is the owner, as the level's controller is fetched only
        // after that.
        ports.items.attach(items, *GameManager::instance);
        engine::Ref<engine::Object> puzles = world().createObject("Puzles");
        // A borrowed pointer; the object belongs to the world. The last test still reads it back
        // at the menu, so the object has to outlive the level.
        puzzleRegistry = puzles->addComponent<PuzlesManager>().get();
        for (PuzleName name :
             {PuzleName::READ_MAP, PuzleName::PLACE_MAP, PuzleName::CONSEGUIR_LLAVE_EMERGENCIA}) {
            GamePuzle puzle;
            puzle.scene = GameScene::BARRIO;
            puzle.puzleName = name;
            puzzleRegistry->puzles.push_back(puzle);
        }
        startRun(GameMode::NORMAL);
        // Also borrowed, and null until this point, so a test calls enterFirstLevel before it
        // touches the controller.
        controller = GamePlayController::instance.get();
        ASSERT_NE(controller, nullptr);
        controller->logEnabled = true;
        rewarded = std::make_shared<StandInRewarded>();
        // Takes the place of the controller's displayer before a button is pressed. The fixture
        // shares it, so a test can change its answers between clicks.
        controller->adsRVDisplayer = rewarded;
        player.attach(*controller);
        ports.hiding.attach(hiding, *controller);
        ports.enemy.attach(enemy, *controller);
        // Any live component stands for the item in front of the player.
        player.current = engine::Ref<engine::Component>{*controller};
    }

    StandInPlayer player;
    StandInHiding hiding;
    StandInEnemy enemy;
    ItemsRecorder items;
    std::shared_ptr<StandInRewarded> rewarded;
    GamePlayController* controller = nullptr;
    PuzlesManager* puzzleRegistry = nullptr;
};

TEST_F(PlayerActionsTest, TheButtonsReachThePlayerAndTheLevelsItems)
{
    enterFirstLevel();
    EXPECT_EQ(items.calls, std::vector<std::string>{"InitializeFirst"}) << "a new run places the items";

    controller->OnClickInteract();
    // Without a usable item neither the click nor the press may reach the player. Of the four
    // interaction calls here, the list below therefore holds one Interact and one InteractOnPress.
    player.usable = false;
    controller->OnClickInteract();
    controller->OnPressInteract();
    player.usable = true;
    controller->OnPressInteract();
    controller->OnClickCrawl();
    controller->OnClickDrop();
    controller->ShootTirachinas();
    EXPECT_EQ(player.calls, (std::vector<std::string>{"Interact", "InteractOnPress", "SwitchStandUp",
                                                      "DropItem", "Shoot"}));
    EXPECT_EQ(countOf(interface_.hud->calls, "UpdateStandupSprite"), 1);

    // The enemy's attack stops the player and makes it drop what it carries.
    player.calls.clear();
    controller->OnStartGetAttacked();
    // The whole list is compared, so the order counts too: the player is stopped first and drops
    // the item after that.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"cannotMove", "DropItem"}));

    controller->OnClickLeaveTirolina();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no zip line to leave"));
    // Takes away the player port alone; the interaction and look ports stay attached. The click
    // then has to end in a warning instead of a call to a missing player.
    GamePorts::current().player.detach(*controller);
    controller->OnClickInteract();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no player to interact"));

    controller->GameplayEndByPlayer();
    EXPECT_EQ(items.calls.back(), "FinishGameplayScene");
}

TEST_F(PlayerActionsTest, AnAdvertCompletesTheInteractionOnlyForTheSameItemStillAtHand)
{
    enterFirstLevel();
    // Given in small letters, while the advert's label is expected in capitals.
    player.interactionName = "ventana_mantas";
    controller->OnClickCompleteInteract();
    frames(2);
    EXPECT_EQ(rewarded->shown, std::vector<std::string>{"COMPLETE_INTERACTION VENTANA_MANTAS"});
    EXPECT_EQ(countOf(player.calls, "CompleteInteract"), 1);

    // Each row lets one of the three conditions fail and keeps the other two, so a missing check
    // in the controller shows up under the name of its row.
    struct Case {
        const char* name;
        bool available;
        bool watched;
        bool itemStays;
    };
    for (const Case& c :
         {Case{"no advert at hand", false, true, true}, Case{"advert not watched", true, false, true},
          Case{"the player walked away", true, true, false}}) {
        SCOPED_TRACE(c.name);
        player.calls.clear();
        player.usable = true;
        rewarded->available = c.available;
        rewarded->watched = c.watched;
        controller->OnClickCompleteInteract();
        // The item goes after the click and before the frames that let the advert finish, since
        // the click itself needs something at hand to start from.
        if (!c.itemStays) {
            player.usable = false;
        }
        frames(2);
        EXPECT_EQ(countOf(player.calls, "CompleteInteract"), 0);
    }

    // Another item came in front of the player while the advert played.
    player.calls.clear();
    player.usable = true;
    rewarded->available = true;
    rewarded->watched = true;
    engine::Ref<engine::Object> other = world().createObject("OtherItem");
    engine::Ref<engine::Component> otherItem = other->addComponent<OtherItem>();
    controller->OnClickCompleteInteract();
    // Something usable is still in front of the player, so checking for an interaction is not
    // enough: the item has to be compared with the one present at the click.
    player.current = otherItem;
    frames(2);
    EXPECT_EQ(countOf(player.calls, "CompleteInteract"), 0);
    EXPECT_TRUE(log_.contains("the item to complete is no longer at hand"));
}

TEST_F(PlayerActionsTest, RechargingByAdvertNamesTheCarriedWeapon)
{
    enterFirstLevel();
    struct Case {
        PuzleItemName carried;
        const char* shown;
        bool weaponInHand;
    };
    // The label is the weapon's name without its underscore, so PISTOLA_BOLAS gives PISTOLABOLAS.
    // The map is no weapon: the advert is shown all the same, but with an empty label and without
    // the warning.
    for (const Case& c : {Case{PuzleItemName::TIRACHINAS, "RECHARGE_WEAPON TIRACHINAS", true},
                          Case{PuzleItemName::PISTOLA_BOLAS, "RECHARGE_WEAPON PISTOLABOLAS", true},
                          Case{PuzleItemName::MAP, "RECHARGE_WEAPON ", false}}) {
        SCOPED_TRACE(c.shown);
        rewarded->shown.clear();
        // The weapons of the first two rows log the warning that the map's row must not find, so
        // the log has to be emptied for each row.
        log_.clear();
        player.carried = c.carried;
        controller->OnClickRechargeWeapon();
        frames(2);
        EXPECT_EQ(rewarded->shown, std::vector<std::string>{c.shown});
        // The game has no weapons yet: a weapon in the hand finds nothing to recharge.
        EXPECT_EQ(log_.containsAt(engine::LogLevel::Warning, "no weapons to recharge"), c.weaponInHand);
    }
    controller->OnClickRechargeArcade();
    frames(2);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no arcade game to give lives to"));
}

TEST_F(PlayerActionsTest, TheHideButtonHidesOrLeavesAndDuringAnAttackOnlyLeaves)
{
    enterFirstLevel();
    struct Case {
        const char* name;
        bool hidden;
        bool attacking;
        bool hasPlace;
        const char* done; // "" for nothing
    };
    // Being hidden decides first: the button then leaves, attack or not. In the open, hiding needs
    // both a place and no attack, so the last row does nothing although a place is there.
    const Case cases[] = {
        {"next to a place", false, false, true, "Hide"}, {"nowhere to hide", false, false, false, ""},
        {"hidden", true, false, true, "Leave"},          {"attacked while hidden", true, true, true, "Leave"},
        {"attacked in the open", false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hiding.calls.clear();
        hiding.hidden = c.hidden;
        hiding.hasPlace = c.hasPlace;
        enemy.attacking = c.attacking;
        controller->OnClickHide();
        // An empty text becomes an empty list, so the same comparison covers the rows where
        // nothing may happen. Comparing whole lists also rules out a press that both hides and
        // leaves.
        const std::vector<std::string> expected =
            std::string(c.done).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.done};
        EXPECT_EQ(hiding.calls, expected);
    }
    controller->OnPlayerHide();
    controller->OnPlayerUnHide();
    EXPECT_EQ(countOf(interface_.hud->calls, "UpdateHideUI"), 2);
}

TEST_F(PlayerActionsTest, PuzzleHooksUseTheItemCompleteThePuzzleAndRestoreOnArrival)
{
    enterFirstLevel();
    // Reading the map while the enemy follows the player.
    player.followed = true;
    controller->OnMakePuzleAction(PuzleName::READ_MAP, true);
    EXPECT_EQ(countOf(interface_.messages->calls, "ShowLocalizedMessage message_rodnear 8"), 1);
    // While the player is followed the hook shows the message and leaves the puzzle open, so the
    // same call can succeed later.
    EXPECT_FALSE(puzzleRegistry->IsCompleted(PuzleName::READ_MAP));
    player.followed = false;
    controller->OnMakePuzleAction(PuzleName::READ_MAP, true);
    EXPECT_TRUE(puzzleRegistry->IsCompleted(PuzleName::READ_MAP));
    EXPECT_EQ(countOf(interface_.hud->calls, "OnShowMapSelectionUI"), 1);
    EXPECT_EQ(countOf(player.calls, "cannotMove"), 1);

    // The emergency key completes its puzzle and is used up.
    controller->OnUsePuzleItem(PuzleItemName::LLAVE_PUERTA_EMERGENCIA);
    EXPECT_TRUE(log_.contains("On use item LLAVE_PUERTA_EMERGENCIA"));
    EXPECT_TRUE(log_.contains("On use item in puzle CONSEGUIR_LLAVE_EMERGENCIA"));
    EXPECT_TRUE(puzzleRegistry->IsCompleted(PuzleName::CONSEGUIR_LLAVE_EMERGENCIA));
    // The list has not been cleared since the level began, so a count of one also shows that
    // reading the map used up no item.
    EXPECT_EQ(countOf(player.calls, "OnUseCurrentItem"), 1);

    // Arriving again re-applies the solved puzzles without using any item.
    player.calls.clear();
    // Solving the puzzles may have logged the same lines, so only what the arrival writes may be
    // left to find.
    log_.clear();
    controller->OnCompletePuzlesOnStart();
    EXPECT_EQ(countOf(player.calls, "OnUseCurrentItem"), 0);
    EXPECT_TRUE(log_.contains("On make puzle action READ_MAP"));
    EXPECT_TRUE(log_.contains("On make puzle action CONSEGUIR_LLAVE_EMERGENCIA"));
    // The third puzzle of the list was left open, to show that the arrival goes by what is solved
    // and not by what is listed.
    EXPECT_FALSE(log_.contains("On make puzle action PLACE_MAP")) << "not solved";
    // The one counted is the window from the first reading; a second one would make it 2.
    EXPECT_EQ(countOf(interface_.hud->calls, "OnShowMapSelectionUI"), 1) << "no map window again";
}

TEST_F(PlayerActionsTest, BackAtTheMenuTheItemsAndPuzzlesOfTheRunAreForgotten)
{
    enterFirstLevel();
    controller->OnMakePuzleAction(PuzleName::PLACE_MAP, true);
    ASSERT_TRUE(puzzleRegistry->IsCompleted(PuzleName::PLACE_MAP));
    controller->OnBackToMenuFromPause();
    // The items and puzzles are reset on the way back, so the checks wait until the menu is active
    // and settled.
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
    EXPECT_EQ(countOf(items.calls, "FinishGameplayScene"), 1);
    EXPECT_EQ(countOf(items.calls, "OnGameplaySceneClosed"), 1);
    // The three steps of leaving are each expected once, so a closing that ran twice would fail
    // here.
    EXPECT_EQ(countOf(items.calls, "ResetData"), 1);
    EXPECT_FALSE(puzzleRegistry->IsCompleted(PuzleName::PLACE_MAP));
}

} // namespace
} // namespace flowtest
