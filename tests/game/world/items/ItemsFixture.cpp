/*
 * Drives the item tests through whole levels the way the game's flow would. A test opens a level
 * with enterLevel, acts on the items and closes it with leaveLevel; the item registry keeps its
 * records between the two, so what one level did shows in the next. The lookups throw where there
 * is nothing to return, which ends a test before it can use a null.
 */
#include "tests/game/world/items/ItemsFixture.h"

#include <stdexcept>

#include "game/flow/GamePlayController.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PuzleItemBehaviour.h"

namespace itemstest {

void ItemsTest::SetUp()
{
    useSeed(11);
    start(1);
    // A failed ASSERT inside start() only returns from start(), so SetUp has to stop by itself
    // here.
    if (HasFatalFailure()) {
        return;
    }
    // One instance per frame: four templated records.
    frames(6);
}

void ItemsTest::enterLevel(int buildIndex, bool firstTime)
{
    world().loadScene(buildIndex);
    frames(2);
    // On a failure this leaves enterLevel only; the calling test goes on.
    ASSERT_EQ(world().activeScene().index, buildIndex);
    if (firstTime) {
        controller().OnInitializeGameplay();
    } else {
        items().InitializeLevel(false);
        controller().OnCompletePuzlesOnStart();
    }
    player().object().setActive(true);
    player().InitializeOnStartScene();
    frames(1);
}

void ItemsTest::leaveLevel()
{
    controller().OnFinalizeGameplay();
    player().OnFinalize();
    controller().setGameplayState(GameplayState::Ending);
    controller().OnCloseGameplayScene();
}

GamePlayController& ItemsTest::controller()
{
    if (!GamePlayController::instance) {
        throw std::runtime_error("no level controller");
    }
    return *GamePlayController::instance;
}

InteractableItemsManager& ItemsTest::items()
{
    return *object("Items").getComponent<InteractableItemsManager>();
}

PuzleItemBehaviour& ItemsTest::item(PuzleItemName name)
{
    engine::Ref<PuzleItemBehaviour> found = items().GetPuzleItem(name);
    if (!found) {
        throw std::runtime_error("no item instance " + engine::enumName(name));
    }
    return *found;
}

PuzleItemData& ItemsTest::record(PuzleItemName name)
{
    PuzleItemData* found = items().GetPuzleItemData(name);
    if (!found) {
        throw std::runtime_error("no item record " + engine::enumName(name));
    }
    return *found;
}

} // namespace itemstest
