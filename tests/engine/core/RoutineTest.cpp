/*
 * Checks how coroutines started on a component are stepped, suspended and ended. Host provides the
 * routines and writes their steps to the Journal; the fixture's host() starts the scene and adds a
 * Host to object A. A first step runs inside startRoutine and later ones run as frames pass, at
 * 0.25 s each. Deactivating or destroying the object ends its routines, while disabling only the
 * component does not.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeBuilder.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

namespace wait = engine::wait;

// Hosts the routines of these tests and notes their steps with the time.
class Host : public engine::Component {
public:
    // Only Steps gets a name, so it can be started and stopped by text; the other routines are
    // started by passing the Routine itself.
    static void describe(engine::TypeBuilder<Host>& type) { type.routine("Steps", &Host::Steps); }

    engine::Routine Steps(int count)
    {
        for (int step = 0; step < count; ++step) {
            Journal::add("step " + std::to_string(step));
            co_await wait::nextFrame();
        }
    }

    // Takes the awaiter by value, so it is kept in the coroutine's own frame and lasts as long as
    // the wait.
    engine::Routine Waits(wait::Awaiter awaiter)
    {
        Journal::add("begin");
        co_await awaiter;
        ended = true;
        // Real time is noted even for a scaled wait, so that both kinds can be compared on one
        // clock.
        endedAtReal = world().time().unscaledTime();
    }

    engine::Routine Parent()
    {
        Journal::add("parent begins");
        // Runs the child up to its first wait at once, which is why "child begins" is written
        // before startRoutine returns.
        co_await Child();
        Journal::add("parent resumes");
    }

    engine::Routine Child()
    {
        Journal::add("child begins");
        co_await wait::nextFrame();
        Journal::add("child ends");
    }

    // Waits on a condition that holds a copy of `shared`, as a routine that
    // keeps a handle to what it waits for does.
    engine::Routine WaitsHolding(std::shared_ptr<int> shared)
    {
        // The pointer is never empty in these tests, so the wait does not end by itself. The
        // routine holds copies in its parameter and in the condition, and both must go when it is
        // stopped.
        co_await wait::until([shared] { return !shared; });
    }

    engine::Routine HidesItself()
    {
        // Ends this routine's host in the middle of a step. The step still runs on to its next
        // co_await, and nothing after that is reached.
        object().setActive(false);
        Journal::add("still in the step");
        co_await wait::nextFrame();
        Journal::add("never");
    }

    bool ended = false;
    double endedAtReal = -1.0;
};

class RoutineTest : public CoreTest {
protected:
    // Sets up on the first call: loads the scene, adds the Host, lets one frame pass for the
    // starts and empties the Journal. The handle reads absent once the Host is destroyed, and a
    // call after that would set up again, so tests keep the reference they get.
    Host& host()
    {
        if (!host_) {
            start(0);
            host_ = object("A").addComponent<Host>();
            frames(1);
            Journal::clear();
        }
        return *host_;
    }

    engine::Ref<Host> host_;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartCall)
{
    host().startRoutine("Steps", 3);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"step 0"}));
    frames(1);
    EXPECT_EQ(Journal::lines().back(), "step 1");
}

TEST_F(RoutineTest, AScaledWaitStandsStillAtScaleZeroAndARealTimeWaitDoesNot)
{
    // host() has to come first, because it loads the scene in which object B is then looked up.
    Host& scaled = host();
    Host& real = *object("B").addComponent<Host>();
    const double begin = runtime().time().unscaledTime();
    scaled.startRoutine(scaled.Waits(wait::seconds(1.0)));
    real.startRoutine(real.Waits(wait::realtime(1.0)));

    frames(2); // 0.5 s of both clocks
    runtime().time().setTimeScale(0.0);
    frames(8); // 2 s of real time, none scaled
    runtime().time().setTimeScale(1.0);
    frames(2);

    EXPECT_TRUE(scaled.ended);
    // The scaled wait gets 0.5 s, stands still for 2 s, then gets the other 0.5 s: 3 s of real
    // time. The real one ends after 1 s, in the middle of the standstill. Quarter seconds are
    // exact in binary, so an exact comparison holds.
    EXPECT_DOUBLE_EQ(scaled.endedAtReal - begin, 3.0);
    EXPECT_TRUE(real.ended);
    EXPECT_DOUBLE_EQ(real.endedAtReal - begin, 1.0);
}

struct WaitCase {
    const char* name;
    // A function and not a finished awaiter, because the cases are built before a runtime exists
    // and one of them asks for the current runtime.
    std::function<wait::Awaiter()> make;
    int framesUntilEnd;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, EndsAtTheFirstCheckPastItsCondition)
{
    Host& h = host();
    h.startRoutine(h.Waits(GetParam().make()));
    int frameCount = 0;
    // The limit of 20 frames makes a wait that never ends fail the comparison and not hang the
    // run.
    while (!h.ended && frameCount < 20) {
        frames(1);
        ++frameCount;
    }
    EXPECT_EQ(frameCount, GetParam().framesUntilEnd);
}

// With frames of 0.25 s, one second takes four frames. Waits that are already over, such as zero
// or negative seconds or a true condition, still take one frame and do not resume inside the start
// call.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaitTest,
    ::testing::Values(WaitCase{"NextFrame", [] { return wait::nextFrame(); }, 1},
                      WaitCase{"ZeroSeconds", [] { return wait::seconds(0.0); }, 1},
                      WaitCase{"NegativeSeconds", [] { return wait::seconds(-1.0); }, 1},
                      WaitCase{"OneSecond", [] { return wait::seconds(1.0); }, 4},
                      WaitCase{"EndOfFrame", [] { return wait::endOfFrame(); }, 1},
                      WaitCase{"UntilTrue", [] { return wait::until([] { return true; }); }, 1},
                      WaitCase{"UntilFrameFive",
                               [] {
                                   const auto& time = engine::Runtime::current()->time();
                                   // The starting frame is copied when the wait is made, while
                                   // time is captured by reference so that the condition sees the
                                   // count grow.
                                   return wait::until([&time, begin = time.frameCount()] {
                                       return time.frameCount() >= begin + 5;
                                   });
                               },
                               5}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RoutineTest, DeactivationOrDestructionEndsRoutinesAndReactivationDoesNotRestartThem)
{
    Host& h = host();
    const engine::RoutineHandle running = h.startRoutine("Steps", 100);
    frames(1);
    h.object().setActive(false);
    EXPECT_FALSE(running.running());
    h.object().setActive(true);
    frames(3);
    // Step 0 ran in the start call and step 1 in the one frame before the deactivation. The three
    // frames after reactivation add nothing.
    EXPECT_EQ(Journal::withPrefix("step").size(), 2u);

    const engine::RoutineHandle again = h.startRoutine("Steps", 100);
    world().destroy(h.object());
    // The routine ends with the request, although the object itself stays until the frame is over.
    // Its step 0 makes the total three.
    EXPECT_FALSE(again.running());
    frames(2);
    EXPECT_EQ(Journal::withPrefix("step").size(), 3u);
}

// A routine ended while it waits frees what its wait expression holds once:
// freeing it twice would release a handle's shared record from under its
// other owners.
TEST_F(RoutineTest, ARoutineEndedWhileWaitingReleasesWhatItsWaitHoldsOnce)
{
    Host& h = host();
    const auto shared = std::make_shared<int>(1);
    h.startRoutine(h.WaitsHolding(shared));
    h.startRoutine(h.WaitsHolding(shared));
    frames(1);
    // Shows that the waiting routines really hold copies; otherwise the return to 1 below would
    // prove nothing.
    EXPECT_GT(shared.use_count(), 1);

    h.stopAllRoutines();
    EXPECT_EQ(shared.use_count(), 1);
    // The same check along the other way out, where the routine ends because its host is
    // destroyed.
    h.startRoutine(h.WaitsHolding(shared));
    world().destroy(h.object());
    frames(1);
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentKeepsItsRoutinesRunning)
{
    Host& h = host();
    h.startRoutine("Steps", 3);
    h.setEnabled(false);
    frames(2);
    // Step 0 in the call and steps 1 and 2 in the two frames, so the disabled component lost none.
    EXPECT_EQ(Journal::withPrefix("step").size(), 3u);
}

TEST_F(RoutineTest, StopByNameEndsEveryRoutineOfThatName)
{
    Host& h = host();
    h.startRoutine("Steps", 10);
    h.startRoutine("Steps", 10);
    // Waits far longer than the test runs, so it can only have ended if the stop by name had
    // reached it too.
    const engine::RoutineHandle other = h.startRoutine(h.Waits(wait::seconds(100)));
    h.stopRoutine("Steps");
    frames(2);
    EXPECT_EQ(Journal::withPrefix("step").size(), 2u);
    EXPECT_TRUE(other.running());
}

TEST_F(RoutineTest, AParentResumesDirectlyWhenItsChildEnds)
{
    Host& h = host();
    h.startRoutine(h.Parent());
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"parent begins", "child begins"}));
    frames(1);
    // The child's end and the parent's next line come in the same frame; the parent does not wait
    // for another one.
    EXPECT_EQ(Journal::lines(),
              (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes"}));
}

TEST_F(RoutineTest, AStepThatHidesItsHostFinishesThatStepThenEnds)
{
    Host& h = host();
    const engine::RoutineHandle handle = h.startRoutine(h.HidesItself());
    EXPECT_EQ(Journal::lines().back(), "still in the step");
    // Already ended when startRoutine returns, since the host was hidden during the first step.
    EXPECT_FALSE(handle.running());
    h.object().setActive(true);
    frames(2);
    EXPECT_EQ(Journal::indexOf("never"), -1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectOrAnUnknownNameIsRefused)
{
    Host& h = host();
    EXPECT_FALSE(h.startRoutine("Nope").valid());
    h.object().setActive(false);
    EXPECT_FALSE(h.startRoutine("Steps", 1).valid());
    EXPECT_FALSE(h.startRoutine("Steps").valid()) << "a missing argument";
    // Each refusal returns an invalid handle and logs one error, and no step has run.
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(Journal::withPrefix("step").empty());
}

} // namespace

void RegisterRoutineTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<Host>(components, "Host");
}

} // namespace enginetest
