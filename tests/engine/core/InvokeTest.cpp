/*
 * Checks when calls scheduled by method name run: after a delay in scaled time, in a phase of the
 * frame later than update, and not once they are cancelled or their object is destroyed. Frames
 * advance 0.25 s, so a delay maps onto a known number of frames. Recorder writes its pings to the
 * Journal, and Scheduler notes the number of the frame in which a call landed.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeBuilder.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

// Schedules from inside the frame, as game code does.
class Scheduler : public engine::Component {
public:
    // invoke finds methods by these names, so a method must be listed here before it can be
    // scheduled.
    static void describe(engine::TypeBuilder<Scheduler>& type)
    {
        type.method("Fire", &Scheduler::Fire).method("Chain", &Scheduler::Chain);
    }

    void update() override
    {
        if (scheduleInUpdate) {
            // Cleared so that one request schedules one call, not one in every later frame.
            scheduleInUpdate = false;
            invoke("Fire", -1.0);
            scheduledOnFrame = world().time().frameCount();
        }
    }

    void Fire() { firedOnFrames.push_back(world().time().frameCount()); }
    void Chain()
    {
        Journal::add("chain");
        // Scheduled while the delayed calls are running, so even with no delay it waits for the
        // next frame's phase.
        invoke("Fire", 0.0);
    }

    bool scheduleInUpdate = false;
    std::int64_t scheduledOnFrame = 0;
    std::vector<std::int64_t> firedOnFrames;
};

class InvokeTest : public CoreTest {
protected:
    // Loads the scene, lets its starts run and empties the Journal, so that a test sees only the
    // lines it caused itself.
    void SetUp() override
    {
        CoreTest::SetUp();
        start(0);
        frames(1);
        Journal::clear();
    }
};

TEST_F(InvokeTest, ADelayedCallFiresAfterItsObjectWasHiddenButNeverAfterItWasDestroyed)
{
    Recorder& a = component<Recorder>("A");
    Recorder& b = component<Recorder>("B");
    a.invoke("Ping", 0.5);
    b.invoke("Ping", 0.5);
    a.object().setActive(false);
    world().destroy(b.object());
    // Four frames make 1 s, well past the 0.5 s delay, so a missing ping from B means the call was
    // dropped and not merely late.
    frames(4);
    EXPECT_EQ(Journal::withPrefix("ping"), (std::vector<std::string>{"ping:A"}));
}

TEST_F(InvokeTest, CancelByNameRemovesEveryPendingCallOfThatName)
{
    Recorder& a = component<Recorder>("A");
    a.invoke("Ping", 0.25);
    a.invoke("Ping", 0.5);
    a.invokeRepeating("Ping", 0.25, 0.25);
    a.invoke("Pong", 0.5);
    EXPECT_TRUE(a.isInvoking("Ping"));
    a.cancelInvoke("Ping");
    EXPECT_FALSE(a.isInvoking("Ping"));
    EXPECT_TRUE(a.isInvoking());
    frames(4);
    // The prefix matches ping and pong alike, so this also shows that none of the cancelled pings
    // ran.
    EXPECT_EQ(Journal::withPrefix("p"), (std::vector<std::string>{"pong:A"}));
}

TEST_F(InvokeTest, ANegativeDelayWaitsForTheNextDelayedCallPhaseAfterTheCall)
{
    Scheduler& scheduler = *object("A").addComponent<Scheduler>();
    frames(1);
    scheduler.scheduleInUpdate = true;
    frames(1);
    ASSERT_EQ(scheduler.firedOnFrames.size(), 1u);
    EXPECT_EQ(scheduler.firedOnFrames[0], scheduler.scheduledOnFrame) << "same frame, later phase";

    scheduler.invoke("Chain", 0.0);
    EXPECT_TRUE(Journal::lines().empty()) << "never inside the call";
    frames(1);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"chain"}));
    EXPECT_EQ(scheduler.firedOnFrames.size(), 1u) << "a call made by a delayed call waits a phase";
    frames(1);
    EXPECT_EQ(scheduler.firedOnFrames.size(), 2u);
}

TEST_F(InvokeTest, ARepeatingCallRunsAtMostOncePerFrameOnItsOwnSchedule)
{
    Scheduler& scheduler = *object("A").addComponent<Scheduler>();
    // The call is made between frames, so the next frame is the earliest it can run in.
    const std::int64_t first = runtime().time().frameCount() + 1;
    scheduler.invokeRepeating("Fire", 0.0, 0.1); // faster than the 0.25 s frames
    frames(3);
    EXPECT_EQ(scheduler.firedOnFrames, (std::vector<std::int64_t>{first, first + 1, first + 2}));
    scheduler.object().setActive(false);
    frames(1);
    EXPECT_EQ(scheduler.firedOnFrames.size(), 4u) << "inactive objects still get their calls";
}

TEST_F(InvokeTest, UnknownMethodsAndBadIntervalsScheduleNothing)
{
    Recorder& a = component<Recorder>("A");
    a.invoke("Missing", 0.0);
    a.invoke("Say", 0.0); // takes an argument
    a.invokeRepeating("Ping", 0.0, 0.0);
    EXPECT_FALSE(a.isInvoking());
    // One error for each of the three refused calls.
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 3);
}

TEST_F(InvokeTest, TimeScaleZeroHoldsDelayedCalls)
{
    Recorder& a = component<Recorder>("A");
    runtime().time().setTimeScale(0.0);
    a.invoke("Ping", 0.25);
    frames(4);
    EXPECT_TRUE(Journal::lines().empty());
    runtime().time().setTimeScale(1.0);
    // The four frames at scale zero added no scaled time; this one adds 0.25 s and so reaches the
    // delay.
    frames(1);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"ping:A"}));
}

} // namespace

void RegisterInvokeTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<Scheduler>(components, "Scheduler");
}

} // namespace enginetest
