/*
 * Presses keys on the scene's bench object and reads from the log which events they fired. One
 * test hands an input frame straight to the component; the other publishes it to the runtime's
 * player input and lets a frame deliver it. Both clear the log after start-up, so the comparison
 * sees just what the keys caused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/PlayerInput.h"
#include "game/foundation/bevents/infrastructure/SceneAchieveEvents.h"
#include "tests/game/foundation/bevents/BEventsFixture.h"

namespace beventstest {
namespace {

class SceneAchieveEventsTest : public BEventsSceneTest {
protected:
    void press(std::vector<std::string> keys)
    {
        engine::InputState frame;
        frame.keysPressed = std::move(keys);
        object("Bench").getComponent<SceneAchieveEvents>()->OnInput(frame);
    }
};

TEST_F(SceneAchieveEventsTest, EachKeyDrivesItsEventAndOnlyFNotifiesOnce)
{
    start(1);
    frames(1);
    log_.clear();

    press({"F"});
    press({"F"});
    press({"A"});
    press({"A"});
    press({"D"});
    press({"S", "A"}); // tested in the order A, S, D, F
    press({"Q"});

    // The second F adds nothing, the second A logs again, S with A gives "achieved" before
    // "failed" whatever the order in the list, and Q has no event.
    EXPECT_EQ(log_.messages(engine::LogLevel::Info),
              (std::vector<std::string>{"once", "achieved", "achieved", "Test de Achieve de BTypedEvent",
                                        "achieved", "failed"}));
}

TEST_F(SceneAchieveEventsTest, ThePlayersInputOfTheFrameDrivesTheBench)
{
    start(1);
    frames(1);
    log_.clear();
    engine::InputState frame;
    frame.keysPressed = {"A"};
    runtime().service<engine::PlayerInput>().publish(frame);
    frames(1);
    // An empty input replaces the key press, and the further frame must not log "achieved" a
    // second time.
    runtime().service<engine::PlayerInput>().publish({});
    frames(1);
    EXPECT_EQ(log_.messages(engine::LogLevel::Info), (std::vector<std::string>{"achieved"}));
}

} // namespace
} // namespace beventstest
