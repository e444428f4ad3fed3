// The game's notices as the enemy hears them: the player's hiding, ladders
// and noises, while he lives.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/player/PlayerController.h"
#include "tests/game/world/enemy/EnemyFixture.h"

namespace enemytest {
namespace {

// He is started but his routines are stopped, so what changes in him comes from the notices a test
// raises. He stands in zone A looking along +z.
class NoticesTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        startVuz();
        vuz().stopAllRoutines();
        placeVuz({-4.0f, 0.02f, 2.0f}, 0.0f);
    }
    GameplayEvents& events() { return GameplayEvents::current(); }
    engine::Object& playerObject() { return player().object(); }
};

TEST_F(NoticesTest, ThePlayerHidingInHisSightGivesItAwayAnywhereElseHeLosesTrack)
{
    // `sees` is put into canSeePlayer by hand, while the view follows from where the player really
    // stands. The rows show that both are needed: in view without the flag fails, and so does the
    // flag with the player out of view.
    const struct {
        const char* where;
        engine::Vector3 player;
        bool sees;
        bool sawHiding;
    } cases[] = {
        {"in front, seen", {-4.0f, 0.62f, 5.5f}, true, true},
        {"in front, unseen", {-4.0f, 0.62f, 5.5f}, false, false},
        {"out of view", {-1.0f, 0.62f, 12.0f}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        placePlayer(c.player);
        player().isHidden = true;
        vuz().canSeePlayer = c.sees;
        // Starts from the opposite of the expected answer, so the notice has to write the value in
        // either direction.
        vuz().sawPlayerHiding = !c.sawHiding;
        events().playerHid.raise(PlayerHid{playerObject()});
        EXPECT_EQ(vuz().sawPlayerHidingNow(), c.sawHiding);
    }
    events().playerLeftHiding.raise(PlayerLeftHiding{playerObject()});
    EXPECT_FALSE(vuz().sawPlayerHiding) << "out again, there is nothing to find";
}

TEST_F(NoticesTest, OnlyHisOwnClimbPutsHimOnALadder)
{
    engine::Object& ladder = *world().createObject("Ladder");
    // A plain component will do as the ladder, because he only keeps a reference to it and
    // compares whose climb it is.
    engine::Component& rung = *ladder.addComponent<engine::Component>();
    events().ladderEntered.raise(LadderEntered{playerObject(), rung});
    EXPECT_FALSE(vuz().onLadder);
    events().ladderEntered.raise(LadderEntered{vuz().object(), rung});
    EXPECT_TRUE(vuz().onLadder);
    EXPECT_EQ(vuz().lastLadder.get(), &rung);
    // The player leaving the same ladder must not take him off it; the climber in the notice
    // decides, not the ladder.
    events().ladderLeft.raise(LadderLeft{playerObject(), rung});
    EXPECT_TRUE(vuz().onLadder);
    events().ladderLeft.raise(LadderLeft{vuz().object(), rung});
    EXPECT_FALSE(vuz().onLadder);
}

TEST_F(NoticesTest, AnEnemyReplacedByANewerOneIsDeafToTheGame)
{
    const engine::Vector3 near = vuz().feetPosition() + engine::Vector3{1.0f, 0.0f, 0.0f};
    // Shows first that he does hear this noise, so that the silence further down means something.
    events().noiseMade.raise(NoiseMade{near, 2.5f, "Door"});
    EXPECT_EQ(vuz().lastNoisePosition, near);

    VuzBehaviour& first = vuz();
    engine::Object& newer = *world().createObject("NewerVuz");
    // Adding the second one takes over the enemy port at once, while the first is only marked for
    // destruction. No frame runs after this, so `first` can still be read below.
    VuzBehaviour& second = *newer.addComponent<VuzBehaviour>();
    ASSERT_EQ(GamePorts::current().enemy.get(), &second);
    ASSERT_TRUE(first.destroyRequested()) << "the newer one replaces him";
    // Both values are ones the two notices would change if he were still listening.
    first.lastNoisePosition = engine::Vector3{0.0f};
    first.sawPlayerHiding = true;
    events().noiseMade.raise(NoiseMade{near, 2.5f, "Door"});
    events().playerLeftHiding.raise(PlayerLeftHiding{playerObject()});
    EXPECT_EQ(first.lastNoisePosition, engine::Vector3{0.0f});
    EXPECT_TRUE(first.sawPlayerHiding);
}

} // namespace
} // namespace enemytest
