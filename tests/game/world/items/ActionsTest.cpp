/*
 * Drives the level's interactable actions as the player would and checks what they leave behind:
 * completed puzzles, the item in the hand, the item records, the messages told and the player's
 * place. The tests look an action up by its object's name, call Interact or CompleteInteract on
 * it, and let frames run where it takes time. Puzzle and item data outlive a level reload, which
 * some tests rely on and others undo with restartLevel. Messages go to recorders instead of the
 * real interface, so they can be compared as text.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/flow/GamePlayController.h"
#include "game/world/items/JumpAction.h"
#include "game/world/items/UseAnimationAction.h"
#include "game/world/items/UsePuzleAction.h"
#include "game/world/items/UsePuzleActionWeapon.h"
#include "game/world/items/UsePuzleItemAction.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "game/world/puzzles/PuzlesManager.h"
#include "tests/game/interface/InterfaceRecorders.h"
#include "tests/game/world/items/ItemsFixture.h"

// A friendly character that hands over a weapon.
class WeaponHolder : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WeaponHolder>& type)
    {
        // The action that tells the holder cannot know this test class, so the call arrives
        // through the registered name; the string has to stay exactly as the action spells it.
        type.method("OnPlayerTakeWeapon", &WeaponHolder::OnPlayerTakeWeapon);
    }
    // Counts instead of setting a flag, so a holder told twice would be noticed.
    void OnPlayerTakeWeapon() { ++weaponsTaken; }
    int weaponsTaken = 0;
};

// Stands outside the unnamed namespace below and so has external linkage: other sources can call
// it to fill their registry.
void RegisterActionsTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<WeaponHolder>(components, "WeaponHolder");
}

namespace itemstest {
namespace {

class ActionsTest : public ItemsTest {
protected:
    void SetUp() override
    {
        // The recorders are bound before the base setup and the level entry, so game code brought
        // up there already finds them in the container.
        interface_.bindTo(runtime().container());
        ItemsTest::SetUp();
        enterLevel(3, true);
    }

    template <class T>
    T& action(const std::string& name)
    {
        // Looked up afresh at each call. After a reload, ask again instead of keeping a reference
        // from the level that was left.
        return component<T>(name);
    }
    bool completed(PuzleName name) { return PuzlesManager::instance->IsCompleted(name); }
    bool messageShown(const std::string& call)
    {
        const std::vector<std::string>& calls = interface_.messages->calls;
        // The whole recorded line must match, key and number together: "message_need_map 10" is
        // found, "message_need_map" alone is not.
        return std::find(calls.begin(), calls.end(), "ShowLocalizedMessage " + call) != calls.end();
    }
    PuzleItemName inHand()
    {
        // The flag and the item must agree. A flag without an item, or an item without the flag,
        // counts as an empty hand.
        return player().carryingItem && player().currentItem ? player().currentItem->itemName
                                                             : PuzleItemName::NONE;
    }
    // Starts the level over: the run forgotten, the level reloaded.
    void restartLevel()
    {
        // The order matters: the item is dropped while the level's player is still there, and the
        // data is reset between leaving and entering, so the new level is built from cleared
        // records.
        player().DropItem();
        leaveLevel();
        items().ResetData();
        PuzlesManager::instance->ResetData();
        enterLevel(3, true);
    }

    // What the message line was told.
    interfacetest::InterfaceRecorders interface_;
};

TEST_F(ActionsTest, AnItemActionWantsItsItemAndUsesItUp)
{
    struct Case {
        const char* name;
        PuzleItemName held;
    };
    // The empty hand has to come first: the wrong item stays in the hand after its round, so in
    // the other order the empty-hand case would start with it.
    for (const Case& c :
         {Case{"empty hand", PuzleItemName::NONE}, Case{"another item", PuzleItemName::TIRACHINAS}}) {
        SCOPED_TRACE(c.name);
        if (c.held != PuzleItemName::NONE) {
            player().SetPuzleItemNameInHand(c.held, true);
        }
        // Without this, the message of the first round would satisfy the check in the second.
        interface_.messages->calls.clear();
        action<UsePuzleItemAction>("Table").Interact();
        EXPECT_TRUE(messageShown("message_need_map 10"));
        EXPECT_FALSE(completed(PuzleName::PLACE_MAP));
        EXPECT_EQ(inHand(), c.held) << "the held item stays in the hand";
        EXPECT_TRUE(action<UsePuzleItemAction>("Table").interactionAvailable);
    }

    player().SetPuzleItemNameInHand(PuzleItemName::MAP, true);
    UsePuzleItemAction& table = action<UsePuzleItemAction>("Table");
    table.Interact();
    EXPECT_TRUE(log_.contains("On use item in puzle PLACE_MAP"));
    EXPECT_TRUE(completed(PuzleName::PLACE_MAP));
    EXPECT_EQ(inHand(), PuzleItemName::NONE) << "the map is used up";
    // Using the item up shows in three places: the hand is empty, the record is marked used and
    // the item's object is switched off.
    EXPECT_TRUE(record(PuzleItemName::MAP).isUsed);
    EXPECT_FALSE(item(PuzleItemName::MAP).object().activeSelf());
    EXPECT_FALSE(table.interactionAvailable);
    EXPECT_FALSE(table.getComponent<engine::Collider>()->enabled());

    // Back in the level with the puzzle done, the table's collider is off
    // from the start.
    leaveLevel();
    // Nothing is reset between leaving and entering here, unlike in restartLevel, so the completed
    // puzzle carries over into the new level.
    enterLevel(3, false);
    EXPECT_FALSE(action<UsePuzleItemAction>("Table").getComponent<engine::Collider>()->enabled());
}

TEST_F(ActionsTest, CompletingAnItemActionByAdvertLendsTheItemAndGivesTheHandBack)
{
    struct Case {
        const char* name;
        PuzleItemName held;
    };
    for (const Case& c : {Case{"another item in the hand", PuzleItemName::TIRACHINAS},
                          Case{"an empty hand", PuzleItemName::NONE}}) {
        SCOPED_TRACE(c.name);
        if (c.held != PuzleItemName::NONE) {
            player().SetPuzleItemNameInHand(c.held, true);
        }
        UsePuzleItemAction& table = action<UsePuzleItemAction>("Table");
        // The map is not in the hand in either case. The call must complete the puzzle and mark
        // the map as used, and still leave the hand as it was.
        table.CompleteInteract();
        EXPECT_TRUE(completed(PuzleName::PLACE_MAP));
        EXPECT_TRUE(record(PuzleItemName::MAP).isUsed) << "the needed item was used";
        EXPECT_EQ(inHand(), c.held);
        EXPECT_FALSE(table.canCompleteWithRV);
        // Gives the next case an open puzzle, an unused map and an empty hand.
        restartLevel();
    }
}

TEST_F(ActionsTest, APuzzleActionIsDoneOnceOrEveryTimeAndSomeWaitWhileTheEnemyChases)
{
    UsePuzleAction& lever = action<UsePuzleAction>("Lever");
    player().knowFollowedByEnemie = true;
    lever.Interact();
    EXPECT_TRUE(messageShown("message_rodnear 8"));
    EXPECT_FALSE(completed(PuzleName::OPEN_START_ROOM_WINDOW));
    EXPECT_TRUE(lever.interactionAvailable);

    player().knowFollowedByEnemie = false;
    // The refused attempt must not have used up the one-shot action: the same lever works once the
    // chase is over.
    lever.Interact();
    EXPECT_TRUE(completed(PuzleName::OPEN_START_ROOM_WINDOW));
    EXPECT_FALSE(lever.interactionAvailable) << "a one-shot action leaves the choice";

    UsePuzleAction& bell = action<UsePuzleAction>("Bell");
    // The lever has already completed this puzzle, so completion proves nothing about the bell.
    // The log is emptied so that the two lines counted below are the bell's own.
    log_.clear();
    bell.Interact();
    bell.Interact();
    const std::vector<std::string> lines = log_.messages(engine::LogLevel::Info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "On make puzle action OPEN_START_ROOM_WINDOW"), 2);
    EXPECT_TRUE(bell.interactionAvailable);
}

TEST_F(ActionsTest, AnAnimationActionPlaysTheDirectionThatStartsNearerAndEndsThere)
{
    UseAnimationAction& window = action<UseAnimationAction>("Window");
    struct Case {
        const char* name;
        float x;
        const char* clip;
    };
    // The ends lie at x = 5 inside and x = 7 outside. From 4 the distances are 1 and 3, so the way
    // in from inside wins; from 8 they are 3 and 1; from 6 both are 1 and the tie goes to
    // window_out.
    for (const Case& c : {Case{"inside", 4.0f, "window_in"}, Case{"outside", 8.0f, "window_out"},
                          Case{"equidistant", 6.0f, "window_out"}}) {
        SCOPED_TRACE(c.name);
        placePlayerFeet({c.x, 0.0f, 0.0f});
        EXPECT_EQ(window.GetCurrentAnimation().actionAnimation, c.clip);
    }

    placePlayerFeet({4.0f, 0.0f, 0.0f});
    frames(1);
    window.Interact();
    EXPECT_TRUE(log_.contains("Interact with animation action Window"));
    EXPECT_FALSE(window.interactionAvailable) << "busy while it plays";
    EXPECT_FALSE(player().canMove);
    seconds(1.0);
    EXPECT_TRUE(window.interactionAvailable);
    EXPECT_TRUE(player().canMove);
    const engine::Vector3 at = player().transform().position();
    EXPECT_NEAR(at.x, 7.0f, 0.05f) << "at the outside end";
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
}

TEST_F(ActionsTest, AnAnimationActionMovesTheCameraAlongItsClipFromItsStartPoint)
{
    // The player's camera with the shipped clip of the way in through a
    // window; its halfway key: 0.5 up and 0.05 on, tilted 20 degrees.
    engine::Object& camera = *player().mainCameraNow();
    auto clip =
        engine::AnimationClip::load(std::filesystem::path(GAME_CONTENT_DIR) / "animations/window_in.json");
    ASSERT_DOUBLE_EQ(clip->length(), 1.2);
    engine::Ref<engine::ClipPlayer> clips = camera.addComponent<engine::ClipPlayer>();
    clips->addClip(clip);

    placePlayerFeet({4.0f, 0.0f, 0.0f});
    frames(1);
    action<UseAnimationAction>("Window").Interact();
    // framesUntil gives up after 64 frames, so a count below 64 means that the clip did start.
    ASSERT_LT(framesUntil([&] { return clips->isPlaying("window_in"); }, 64), 64)
        << "the clip starts once the camera has reached the start point";
    // The clip's keys are local offsets, so the camera must hang under the start point for them to
    // be measured from there.
    EXPECT_EQ(camera.transform().parent(), &object("Inside").transform());

    // The frame that started the clip played its first frame of it; then
    // to 0.6 s into the clip.
    frames(1, 0.05 - kFrame);
    // 11 * 0.05 = 0.55 s on top of the first 0.05 s makes 0.6 s, the middle of the 1.2 s clip.
    frames(11, 0.05);
    EXPECT_TRUE(clips->isPlaying("window_in"));
    const engine::Vector3 local = camera.transform().localPosition();
    EXPECT_NEAR(local.x, 0.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.5f, 0.01f);
    EXPECT_NEAR(local.z, 0.05f, 0.01f);
    EXPECT_NEAR(camera.transform().localEulerAngles().x, 20.0f, 0.1f);
    const engine::Vector3 at = camera.transform().position();
    EXPECT_NEAR(at.x, 5.0f, 0.01f) << "the inside point (5, 1.7, 0) plus the clip's offset";
    EXPECT_NEAR(at.y, 2.2f, 0.01f);
    EXPECT_NEAR(at.z, 0.05f, 0.01f);

    // 13 * 0.05 = 0.65 s more brings the time to 1.25 s, just past the clip's 1.2 s.
    frames(13, 0.05);
    EXPECT_FALSE(clips->isPlaying()) << "over at the clip's end";
}

TEST_F(ActionsTest, AJumpFromNearTheEndGoesAtOnceAndFromFartherFirstClosesHalfTheWay)
{
    struct Case {
        const char* name;
        float startX;
    };
    for (const Case& c : {Case{"near the end", -5.2f}, Case{"farther away", -3.0f}}) {
        SCOPED_TRACE(c.name);
        JumpAction& gap = action<JumpAction>("Gap");
        placePlayerFeet({c.startX, 0.0f, 0.0f});
        frames(2);
        gap.Interact();
        gap.Interact(); // a second tap while busy is ignored
        EXPECT_TRUE(gap.interacting);
        // Long enough to tell the two ways apart: the near jump is already over the gap, while the
        // farther one has just closed half the distance.
        seconds(0.36);
        const float x = player().transform().position().x;
        // Picks the farther case, -3, over the near one, -5.2. The near end is at x = -5, so half
        // way from -3 is (-3 - 5) / 2 = -4.
        if (c.startX > -4.0f) {
            EXPECT_NEAR(x, -4.0f, 0.15f) << "half way to the near end";
        } else {
            EXPECT_LT(x, -6.0f) << "already over the gap";
        }
        seconds(1.0);
        EXPECT_FALSE(gap.interacting);
        EXPECT_FALSE(player().jumping);
        EXPECT_NEAR(player().transform().position().x, -9.0f, 0.05f) << "at the far end";
    }
    // Checked after the loop, so it covers the jumps of both cases.
    EXPECT_FALSE(log_.containsAt(engine::LogLevel::Warning, "character mover"))
        << "the mover, off during the jump, is not asked to move";
}

TEST_F(ActionsTest, TakingAnOfferedWeaponTellsItsHolderAndRemovesTheOffer)
{
    engine::Ref<WeaponHolder> charlie = object("Charlie").addComponent<WeaponHolder>();
    UsePuzleActionWeapon& gun = action<UsePuzleActionWeapon>("OfferedGun");
    // Read before the interaction: the offer has to show its item's name while it can still be
    // taken.
    EXPECT_EQ(gun.nameKey, "item_slingshot") << "keys from the carried item's record";
    gun.Interact();
    EXPECT_TRUE(completed(PuzleName::OPEN_START_ROOM_WINDOW));
    EXPECT_EQ(charlie->weaponsTaken, 1);
    EXPECT_FALSE(gun.object().activeSelf());
    EXPECT_FALSE(gun.interactionAvailable);
}

} // namespace
} // namespace itemstest
