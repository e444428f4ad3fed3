#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/game/world/PlayerWorldFixture.h"

class GamePlayController;
class InteractableItemsManager;
class PuzleItemBehaviour;
struct PuzleItemData;
enum class PuzleItemName;

namespace itemstest {

// A runtime over tests/fixtures/items: the set-up scene holds what lives
// for the whole run (the HUD, the puzzles, the items registry, the player),
// the first level (build index 3, BARRIO) and a second one (4, CASETA)
// hold holders and actions. Stepped in frames of 1/64 s; a placement steps
// none.
class ItemsTest : public worldtest::PlayerWorldTest {
protected:
    ItemsTest() : PlayerWorldTest("items", 0) {}
    void SetUp() override;

    // Opens that level: the item instances are all made first, then the
    // level controller initialises it as a new run (firstTime) or as an
    // arrival, and the player starts the scene.
    void enterLevel(int buildIndex, bool firstTime);
    // Leaves the level being played as the flow does: finalise, the player
    // packs up, the scene closes.
    void leaveLevel();

    GamePlayController& controller();
    InteractableItemsManager& items();
    PuzleItemBehaviour& item(PuzleItemName name);
    PuzleItemData& record(PuzleItemName name);
};

} // namespace itemstest
