#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/shared/GamePorts.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/items/ItemsFixture.h"

namespace itemstest {
namespace {

// The run's hooks as they reach the real player, look camera and camera:
// the set-up scene's player pieces, the first level's controller.
class PlayerRunTest : public ItemsTest {
protected:
    engine::Camera& camera() { return *object("MainCamera").getComponent<engine::Camera>(); }
    // Dereferences the port unchecked, so the test using it first asserts that a look is attached.
    LookPort& lookPort() { return *GamePorts::current().look.get(); }

    // Opens the first level and lets its controller start a run.
    void startRun(GameMode mode)
    {
        // The mode is chosen before the level opens, so the controller already finds it when it
        // initialises.
        GameManager::instance->OnChangeSelectedGameMode(mode);
        world().loadScene(3);
        frames(2);
        controller().OnInitializeGameplay();
    }
};

TEST_F(PlayerRunTest, ANewRunStartsThePlayerAfreshAndBringsBackTheLookTheMenuSwitchedOff)
{
    ASSERT_NE(GamePorts::current().look.get(), nullptr);
    // Leaves the player and look as an earlier run and the menu might: switched off, displaced and
    // still carrying. Each value must differ from what a new run sets, or the checks would prove
    // nothing.
    lookPort().SwitchOffLook();
    EXPECT_FALSE(object("LookCamera").activeSelf());
    look().canLook = false;
    look().transform().setPosition({4.0f, 4.0f, 4.0f});
    player().travellingWithItemName = PuzleItemName::POMO;

    startRun(GameMode::NORMAL);
    EXPECT_EQ(player().travellingWithItemName, PuzleItemName::NONE)
        << "the last run's carried item is forgotten";
    EXPECT_TRUE(object("LookCamera").activeSelf());
    EXPECT_TRUE(look().canLook);
    EXPECT_LT(glm::distance(look().transform().position(), object("Eyes").transform().position()), 1e-4f);
}

TEST_F(PlayerRunTest, TheFogsFarClipPlaneIsThePlayersCameras)
{
    startRun(GameMode::EXTREME);
    EXPECT_FLOAT_EQ(camera().farClip(), 15.0f);
    controller().UpdateFog(true, 13.0f, 18.0f);
    EXPECT_FLOAT_EQ(camera().farClip(), 45.0f);
    // Mode and fog flag change together here, while the distances 13 and 18 stay the same; the
    // clip plane goes from 45 to 300.
    GameManager::instance->OnChangeSelectedGameMode(GameMode::NORMAL);
    controller().UpdateFog(false, 13.0f, 18.0f);
    EXPECT_FLOAT_EQ(camera().farClip(), 300.0f);
}

TEST_F(PlayerRunTest, ASensitivitySetInTheSettingsReachesTheLook)
{
    GameManager::instance->SetSettingsValue(SliderType::SENSIBILITY, 0.6f);
    EXPECT_FLOAT_EQ(look().sensivityValue, 0.6f);
}

} // namespace
} // namespace itemstest
