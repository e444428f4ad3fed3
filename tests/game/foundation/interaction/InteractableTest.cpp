/*
 * Drives single interactables of one scene through their conditions and effects, and checks the
 * order of effects, the announced failures and the outcome of the returned task. Conditions are
 * steered by achieving named events on the provider, then interact() runs the object and logged()
 * shows which log effects acted. Most steps need no frame, because conditions and instant effects
 * run inside the call. Events stay achieved within a test, so later steps build on earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/tasks/CancellationSource.h"
#include "game/foundation/interaction/infrastructure/BCheckCondition.h"
#include "game/foundation/interaction/infrastructure/CheckRotation.h"
#include "tests/game/foundation/interaction/InteractionFixture.h"

namespace interactiontest {
namespace {

using Lines = std::vector<std::string>;

class Interactables : public InteractionSceneTest {
protected:
    void SetUp() override
    {
        InteractionSceneTest::SetUp();
        start(0);
    }

    // Interacts with the shared token; the task is returned to be looked at.
    engine::Task<void> interact(const std::string& name)
    {
        return interactable(name).Interact(tokens().GetToken());
    }

    // Subscribes a new counter to the condition's failures and returns its index for failures():
    // the first call in a test gives 0, the second 1. The callback shares ownership of the number,
    // so it stays valid when the vector grows and moves its elements.
    int countFailures(const std::string& conditionObject)
    {
        auto counter = std::make_shared<int>(0);
        object(conditionObject).getComponent<BCheckCondition>()->OnConditionFails().Subscribe([counter] {
            ++*counter;
        });
        counters_.push_back(counter);
        return static_cast<int>(counters_.size()) - 1;
    }
    int failures(int counter) const { return *counters_[static_cast<std::size_t>(counter)]; }

private:
    std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(Interactables, InstantEffectsHaveActedInOrderWhenTheCallReturns)
{
    // "Power" is not achieved yet, so the lever's condition refuses. The task still counts as
    // succeeded; only the empty log shows that nothing ran.
    engine::Task<void> refused = interact("Lever");
    EXPECT_TRUE(refused.succeeded()) << "a failing condition ends the interaction at once";
    EXPECT_TRUE(logged().empty());

    provider().GetBEvent("Power")->Achieve(false);
    int heardPulled = 0;
    provider().GetBEvent("LeverPulled")->OnAchieve().Subscribe([&] {
        ++heardPulled;
        // Checking inside the handler is what fixes the order: at this moment the log effect must
        // not have written its line.
        EXPECT_TRUE(logged().empty()) << "the event effect comes before the log effect";
    });
    engine::Task<void> pulled = interact("Lever");

    EXPECT_TRUE(pulled.succeeded());
    EXPECT_EQ(heardPulled, 1);
    EXPECT_EQ(logged(), Lines{"lever pulled"});
    EXPECT_FALSE(interactable("Lever").canInteract) << "an effect switched it off";
    EXPECT_FALSE(object("Lever").getComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(interactable("Lever").interaction()->running());
}

TEST_F(Interactables, ADisabledInteractableAsksNoConditionUntilEnabled)
{
    provider().GetBEvent("Power")->Achieve(false);
    interact("Lever").forget();
    // The result is dropped on purpose: the read clears "lever pulled", so the next check sees
    // only the second attempt.
    logged();

    interact("Lever").forget();
    EXPECT_TRUE(logged().empty()) << "it switched itself off";

    const int gateFailures = countFailures("NoAlarm");
    interactable("Gate").Disable();
    EXPECT_TRUE(interact("Gate").succeeded());
    EXPECT_EQ(failures(gateFailures), 0) << "no condition runs while it cannot interact";

    // "Power" is still achieved, so enabling the lever is enough for its effects to run again.
    interactable("Lever").Enable();
    interact("Lever").forget();
    EXPECT_EQ(logged(), Lines{"lever pulled"});
}

TEST_F(Interactables, OnlyTheFirstFailingConditionIsAskedAndAnnouncesItsFailure)
{
    const int alarmFailures = countFailures("NoAlarm");
    const int keyFailures = countFailures("GateKey");

    // No alarm yet: the inverted condition passes, the key check fails.
    EXPECT_TRUE(interact("Gate").succeeded());
    EXPECT_EQ(failures(alarmFailures), 0);
    EXPECT_EQ(failures(keyFailures), 1);
    EXPECT_TRUE(logged().empty());

    provider().GetBEvent("GateKeyFound")->Achieve(false);
    interact("Gate").forget();
    EXPECT_EQ(logged(), Lines{"gate opened"});

    // The alarm makes the inverted condition fail: it announces it, which
    // sounds the siren, and the key check is not asked.
    provider().GetBEvent("Alarm")->Achieve(false);
    interact("Gate").forget();
    // The counters run on through the whole test, so the key's 1 is still the failure from the
    // first attempt.
    EXPECT_EQ(failures(alarmFailures), 1);
    EXPECT_EQ(failures(keyFailures), 1);
    EXPECT_EQ(logged(), Lines{"siren sounds"});
}

TEST_F(Interactables, AnInteractableChainingToItselfRunsOnce)
{
    // The effect calls Interact on the object that is already running. A second pass would show up
    // as a second "echo" line, as logged() returns every info line since the last read.
    engine::Task<void> task = interact("Echo");
    EXPECT_TRUE(task.succeeded());
    EXPECT_EQ(logged(), Lines{"echo"});
}

TEST_F(Interactables, AConditionWhoseFailureRetriggersItselfStopsAtTheSecondFailure)
{
    EXPECT_TRUE(interact("Looper").succeeded());
    // The warnings are checked before logged() is called, because that call clears the log at
    // every level, not just the info lines it returns.
    EXPECT_EQ(log_.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "fails it again"));
    EXPECT_TRUE(logged().empty());

    // With the condition passing, the same object runs normally, so the stop after the second
    // failure left no lasting lock.
    provider().GetBEvent("LooperUnlocked")->Achieve(false);
    interact("Looper").forget();
    EXPECT_EQ(logged(), Lines{"looper ran"});
}

TEST_F(Interactables, AMissingReferenceFailsTheInteractionAndDoesNotLockIt)
{
    engine::Task<void> task = interact("Broken");
    // An assertion, not an expectation: reading the result below makes sense only for a task that
    // holds an error.
    ASSERT_TRUE(task.failed());
    try {
        task.result();
    } catch (const std::runtime_error& error) {
        // The message has to lead a scene author to the gap: it names the object, the component
        // type and the empty field.
        EXPECT_NE(std::string(error.what()).find("Broken (EnableBInteractable): 'bInteractable'"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(logged(), Lines{"broken ran"}) << "the other effects still run";
    EXPECT_FALSE(interactable("Broken").interaction()->running());

    // The task is given up without anyone reading its error, and the report is looked for one
    // frame later. That search has to precede logged(), which would clear it.
    interact("Broken").forget();
    frames(1);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "Unobserved task failure"))
        << "an ignored interaction still reports its failure";
    EXPECT_EQ(logged(), Lines{"broken ran"});
}

TEST_F(Interactables, CheckRotationMatchesOnlyTheSameRotationWithinTheThreshold)
{
    struct Case {
        engine::Vector3 euler;
        bool negated;
        bool passes;
    };
    // With 90 degrees wanted, 0.1 off passes and 0.3 off fails, so the limit lies between them.
    // The tilted case has the right yaw but fails through its x angle, which shows that the whole
    // rotation is compared.
    const std::vector<Case> cases = {
        {{0, 90, 0}, false, true},  {{0, 90.1f, 0}, false, true}, {{0, 90.3f, 0}, false, false},
        {{0, 93, 0}, false, false}, {{5, 90, 0}, false, false},   {{0, 90, 0}, true, false},
    };
    auto& dial = *object("Dial").getComponent<CheckRotation>();
    for (const Case& c : cases) {
        engine::Quaternion rotation = engine::math::fromEuler(c.euler);
        if (c.negated) {
            // A quaternion and its negative turn an object the same way, yet the check is expected
            // to refuse the negated one. The case therefore relies on setRotation keeping the sign
            // it is given.
            rotation = -rotation;
        }
        object("Dial").transform().setRotation(rotation);
        EXPECT_EQ(dial.Run(), c.passes)
            << c.euler.x << " " << c.euler.y << " " << c.euler.z << (c.negated ? " negated" : "");
    }
}

} // namespace
} // namespace interactiontest
