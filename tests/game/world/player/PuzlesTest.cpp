/*
 * Tests the puzzle registry and the items that act on it. Calls go from a trigger or a button into
 * PuzlesManager, which weighs the puzzle's record, its level and earlier completion, and come out
 * as hints and messages that the tests compare as recorded text. Completion survives a level
 * change but not ResetData or OnStartGame. Button presses take time, so their tests step the
 * simulation between reads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemButton.h"
#include "game/world/player/InteractableItemMessage.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/puzzles/PuzlesManager.h"
#include "tests/game/world/player/WorldFixture.h"

namespace worldtest {
namespace {

// Matches a whole recorded line, arguments included, not a part of one.
bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class PuzlesTest : public WorldTest {
protected:
    PuzlesManager& puzles() { return *PuzlesManager::instance; }
    std::vector<std::string>& hints() { return interface_.hints->calls; }
};

TEST_F(PuzlesTest, ANameWithoutARecordIsNeitherFoundNorCompleted)
{
    EXPECT_FALSE(puzles().IsCompleted(PuzleName::ABRIR_JAULA));
    EXPECT_EQ(puzles().GetPuzleData(PuzleName::ABRIR_JAULA), nullptr);
    ASSERT_NE(puzles().GetPuzleData(PuzleName::CONSEGUIR_POMO), nullptr);
    EXPECT_EQ(puzles().GetPuzleData(PuzleName::CONSEGUIR_POMO)->scene, GameScene::CASETA);
}

TEST_F(PuzlesTest, APuzzleIsCompletedOnlyInItsOwnLevel)
{
    puzles().OnCompletePuzle(PuzleName::PLACE_MAP);
    EXPECT_TRUE(puzles().IsCompleted(PuzleName::PLACE_MAP));

    // Its record belongs to another level: nothing changes but a warning.
    puzles().OnCompletePuzle(PuzleName::CONSEGUIR_POMO);
    EXPECT_FALSE(puzles().IsCompleted(PuzleName::CONSEGUIR_POMO));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning,
                                "No se ha encontrado el puzle CONSEGUIR_POMO en la lista"));

    // In that level it completes; the registry came along.
    world().loadScene(4);
    frames(2);
    // The same call was refused in level 3; only the loaded level has changed. The earlier
    // completion of PLACE_MAP survives the load.
    puzles().OnCompletePuzle(PuzleName::CONSEGUIR_POMO);
    EXPECT_TRUE(puzles().IsCompleted(PuzleName::CONSEGUIR_POMO));
    EXPECT_TRUE(puzles().IsCompleted(PuzleName::PLACE_MAP));
}

TEST_F(PuzlesTest, HintTriggersFollowOnlyOpenPuzzles)
{
    puzles().OnEnterPuzleTrigger(PuzleName::PLACE_MAP);
    EXPECT_EQ(puzles().playerNearPuzle, PuzleName::PLACE_MAP);
    EXPECT_TRUE(has(hints(), "OnEnterPuzleZone 3"));

    // Completing another puzzle leaves the alert; completing this one clears it.
    puzles().OnCompletePuzle(PuzleName::READ_MAP);
    // The player is near PLACE_MAP, so completing READ_MAP must not reach the hints window.
    EXPECT_FALSE(has(hints(), "OnCompletePuzle 4"));
    puzles().OnCompletePuzle(PuzleName::PLACE_MAP);
    EXPECT_TRUE(has(hints(), "OnCompletePuzle 3"));

    // A solved puzzle's trigger does nothing, in or out.
    hints().clear();
    puzles().OnLeavePuzleTrigger(PuzleName::PLACE_MAP);
    puzles().OnEnterPuzleTrigger(PuzleName::READ_MAP);
    // Both puzzles are solved by now. The near puzzle stays PLACE_MAP because neither its
    // completion nor the ignored leave call resets it.
    EXPECT_EQ(puzles().playerNearPuzle, PuzleName::PLACE_MAP);
    EXPECT_TRUE(hints().empty());
}

TEST_F(PuzlesTest, ANewRunClearsProgressAndTheMenuKeepsTheNearPuzzle)
{
    puzles().OnEnterPuzleTrigger(PuzleName::PLACE_MAP);
    puzles().OnCompletePuzle(PuzleName::READ_MAP);
    puzles().ResetData();
    EXPECT_FALSE(puzles().IsCompleted(PuzleName::READ_MAP));
    EXPECT_EQ(puzles().playerNearPuzle, PuzleName::PLACE_MAP);
    // Completed again so that the check after OnStartGame cannot pass merely because of the
    // earlier reset. OnStartGame also clears the near puzzle, which ResetData keeps.
    puzles().OnCompletePuzle(PuzleName::READ_MAP);
    puzles().OnStartGame();
    EXPECT_FALSE(puzles().IsCompleted(PuzleName::READ_MAP));
    EXPECT_EQ(puzles().playerNearPuzle, PuzleName::NONE);
}

TEST_F(PuzlesTest, AMachineButtonWorksOnlyOnceItsPuzzleIsDone)
{
    InteractableItemButton& button = *object("MachineButton").getComponent<InteractableItemButton>();
    EXPECT_EQ(button.nameKey, "boton");
    EXPECT_EQ(button.localizedTryInteractionName(), "try_press");
    button.Interact();
    // Read before a frame is stepped: Interact itself marks the button busy and starts the sound,
    // while the sinking and the outcome come with time.
    EXPECT_FALSE(button.interactionAvailable);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/button.wav"});
    seconds(0.5);
    // Sunk part of the way, and still busy.
    EXPECT_LT(object("MachineButton").transform().localPosition().z, 1.0f);
    EXPECT_FALSE(button.interactionAvailable);
    // 0.5 + 0.6 = 1.1 seconds cover the whole press, so the button is back at 1.0 and free.
    // PLACE_MAP is still open, so the press ends in the locked message and READ_MAP stays
    // unsolved.
    seconds(0.6);
    EXPECT_TRUE(button.interactionAvailable);
    EXPECT_FLOAT_EQ(object("MachineButton").transform().localPosition().z, 1.0f);
    EXPECT_TRUE(has(interface_.messages->calls, "ShowLocalizedMessage message_locked 6"));
    EXPECT_FALSE(PuzlesManager::instance->IsCompleted(PuzleName::READ_MAP));

    PuzlesManager::instance->OnCompletePuzle(PuzleName::PLACE_MAP);
    button.Interact();
    seconds(1.1);
    EXPECT_TRUE(PuzlesManager::instance->IsCompleted(PuzleName::READ_MAP));
    EXPECT_TRUE(log_.contains("On make puzle action READ_MAP"));
}

TEST_F(PuzlesTest, ABusyButtonIsNotChosenByTheRay)
{
    InteractableItemButton& button = *object("MachineButton").getComponent<InteractableItemButton>();
    // Face the button from a metre away.
    placePlayer({3.0f, 0.61f, 0.0f});
    seconds(0.5);
    ASSERT_TRUE(interaction().hasInteraction);
    ASSERT_EQ(interaction().currentInteractionItem.get(), &button);
    button.Interact();
    // One frame lets the ray run again and drop the busy button. After a further second the press
    // is over and the same aim picks it up, without moving the player.
    frames(1);
    EXPECT_FALSE(interaction().hasInteraction);
    seconds(1.0);
    EXPECT_TRUE(interaction().hasInteraction);
}

TEST_F(PuzlesTest, APlaqueShowsItsMessage)
{
    InteractableItemMessage& plaque = *object("Plaque").getComponent<InteractableItemMessage>();
    EXPECT_EQ(plaque.localizedName(), "Plaque");
    EXPECT_EQ(plaque.localizedInteractionName(), "Read");
    EXPECT_EQ(plaque.iconSprite(), "sprites/hand.png");
    plaque.Interact();
    EXPECT_TRUE(has(interface_.messages->calls, "ShowLocalizedMessage plaque_text 8"));
}

} // namespace
} // namespace worldtest
