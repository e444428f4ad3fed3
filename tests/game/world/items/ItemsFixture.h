#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

class GamePlayController;
class InteractableItemsManager;
class PlayerController;
class PuzleItemBehaviour;
struct PuzleItemData;
enum class PuzleItemName;

namespace itemstest {

// A runtime over tests/fixtures/items: the set-up scene holds what lives
// for the whole run (the HUD, the puzzles, the items registry, the player),
// the first level (build index 3, BARRIO) and a second one (4, CASETA)
// hold holders and actions. Stepped in frames of 1/64 s.
class ItemsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime() { return *runtime_; }
    engine::World& world() { return runtime_->world(); }
    void frames(int count);
    void seconds(double duration);
    engine::Object& object(const std::string& name);

    // Opens that level: the item instances are all made first, then the
    // level controller initialises it as a new run (firstTime) or as an
    // arrival, and the player starts the scene.
    void enterLevel(int buildIndex, bool firstTime);
    // Leaves the level being played as the flow does: finalise, the player
    // packs up, the scene closes.
    void leaveLevel();

    GamePlayController& controller();
    InteractableItemsManager& items();
    PlayerController& player();
    PuzleItemBehaviour& item(PuzleItemName name);
    PuzleItemData& record(PuzleItemName name);
    // Stands the player with its feet at that point.
    void placePlayer(const engine::Vector3& feet);

    engine::LogCapture log_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace itemstest
