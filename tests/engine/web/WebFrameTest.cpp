#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Worker.h"
#include "engine/web/WebWaits.h"
#include "tests/engine/web/WebFixture.h"

namespace enginetest {
namespace {

using namespace std::chrono_literals;
using engine::WebRequest;
using engine::WebResult;

// Which phase of which frame saw something.
struct Seen {
    std::int64_t frame = -1;
    std::string phase;
};

// Waits in a routine for a request and notes where it resumed.
class WebWaiter : public engine::Component {
public:
    engine::Routine Wait(std::shared_ptr<engine::WebTransfer> transfer)
    {
        co_await engine::wait::webRequest(std::move(transfer));
        resumed = Seen{engine::Runtime::current()->time().frameCount(), "routines"};
    }

    std::optional<Seen> resumed;
};

class WebFrameTest : public WebTest {
protected:
    void TearDown() override
    {
        platformHook_ = {};
        renderHook_ = {};
        WebTest::TearDown();
    }

    // Notes, after the web client's own work in each platform phase, the
    // first frame at which `transfer` reads as done, and checks that it
    // never changes in any other phase.
    void watch(std::shared_ptr<engine::WebTransfer> transfer)
    {
        watched_ = std::move(transfer);
        platformHook_ = runtime().addPhaseHook(engine::FramePhase::Platform, [this] {
            if (watched_->done() && !doneAt_) {
                doneAt_ = runtime().time().frameCount();
            }
        });
        renderHook_ = runtime().addPhaseHook(engine::FramePhase::Render, [this] {
            EXPECT_EQ(watched_->done(), doneAt_.has_value()) << "done() changed outside the platform phase";
        });
    }

    std::shared_ptr<engine::WebTransfer> watched_;
    std::optional<std::int64_t> doneAt_;
    engine::Log::Registration platformHook_;
    engine::Log::Registration renderHook_;
};

TEST_F(WebFrameTest, RequestsEndInAPlatformPhaseOfALaterFrame)
{
    server_.answer("/now", LoopbackAnswer::text(200, "at once"));
    runtime().step(0.25);
    const std::int64_t sentIn = runtime().time().frameCount();

    const std::shared_ptr<engine::WebTransfer> transfer = web().send(WebRequest::get(server_.url("/now")));
    EXPECT_FALSE(transfer->done());
    EXPECT_EQ(transfer->response().result, WebResult::InProgress);
    EXPECT_EQ(web().inFlight(), 1u);
    watch(transfer);

    ASSERT_TRUE(framesUntil([&] { return transfer->done(); }));
    ASSERT_TRUE(doneAt_.has_value());
    EXPECT_GT(*doneAt_, sentIn);
    EXPECT_EQ(transfer->response().body, "at once");
    EXPECT_EQ(web().inFlight(), 0u);
}

TEST_F(WebFrameTest, RequestsGoOnAtTimeScaleZero)
{
    server_.answer("/paused", LoopbackAnswer::text(200, "still here"));
    runtime().time().setTimeScale(0.0);
    runtime().step(0.25);

    const engine::WebResponse response = run(WebRequest::get(server_.url("/paused")));

    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(runtime().time().time(), 0.0) << "scaled time stood still throughout";
}

TEST_F(WebFrameTest, ARoutineResumesInTheFrameTheRequestEnded)
{
    server_.answer("/wait", LoopbackAnswer::text(200, "done"));
    engine::Ref<engine::Object> host = runtime().world().createObject("Host");
    engine::Ref<WebWaiter> waiter = host->addComponent<WebWaiter>();
    const std::shared_ptr<engine::WebTransfer> transfer = web().send(WebRequest::get(server_.url("/wait")));
    watch(transfer);

    waiter->startRoutine(waiter->Wait(transfer));
    ASSERT_TRUE(framesUntil([&] { return waiter->resumed.has_value(); }));

    ASSERT_TRUE(doneAt_.has_value());
    EXPECT_EQ(waiter->resumed->frame, *doneAt_);
}

TEST_F(WebFrameTest, ATaskResumesInTheTasksPhaseOfThatFrame)
{
    server_.answer("/task", LoopbackAnswer::text(200, "awaited"));
    std::optional<Seen> resumed;
    std::string body;
    const std::shared_ptr<engine::WebTransfer> transfer = web().send(WebRequest::get(server_.url("/task")));
    watch(transfer);
    std::optional<Seen> updateSeen;
    const engine::Log::Registration animation = runtime().addPhaseHook(engine::FramePhase::Animation, [&] {
        if (resumed && !updateSeen) {
            updateSeen = Seen{runtime().time().frameCount(), "animation"};
        }
    });

    auto await = [&]() -> engine::Task<void> {
        const engine::Task<engine::WebResponse> ended = transfer->task();
        const engine::WebResponse response = co_await ended;
        body = response.body;
        resumed = Seen{runtime().time().frameCount(), "tasks"};
    };
    await().forget();
    ASSERT_TRUE(framesUntil([&] { return updateSeen.has_value(); }));

    ASSERT_TRUE(doneAt_.has_value());
    EXPECT_EQ(resumed->frame, *doneAt_);
    EXPECT_EQ(updateSeen->frame, *doneAt_) << "resumed before the animation phase of the same frame";
    EXPECT_EQ(body, "awaited");
}

TEST_F(WebFrameTest, FetchIsTheAwaitableForm)
{
    server_.answer("/fetch", LoopbackAnswer::text(404, "gone"));
    const engine::Task<engine::WebResponse> task = web().fetch(WebRequest::get(server_.url("/fetch")));
    EXPECT_FALSE(task.done());

    ASSERT_TRUE(framesUntil([&] { return task.done(); }));
    EXPECT_EQ(task.result().result, WebResult::ProtocolError);
    EXPECT_EQ(task.result().body, "gone");
}

TEST_F(WebFrameTest, DisposeAbortsARequestInFlight)
{
    server_.answer("/long", LoopbackAnswer::text(200, "too late").after(5s));
    const std::shared_ptr<engine::WebTransfer> transfer = web().send(WebRequest::get(server_.url("/long")));
    const engine::Task<engine::WebResponse> task = transfer->task();
    ASSERT_TRUE(framesUntil([&] { return server_.requestCount("/long") == 1; }));

    transfer->dispose();

    EXPECT_TRUE(transfer->done());
    EXPECT_EQ(transfer->response().result, WebResult::ConnectionError);
    EXPECT_EQ(transfer->response().status, 0);
    EXPECT_NE(transfer->response().error.find("aborted"), std::string::npos);
    EXPECT_EQ(web().inFlight(), 0u);
    EXPECT_FALSE(task.done()) << "awaiters go on in the tasks phase";
    runtime().step(0.25);
    ASSERT_TRUE(task.done());
    EXPECT_EQ(task.result().result, WebResult::ConnectionError);
    transfer->dispose();
}

TEST_F(WebFrameTest, ACancelledTokenEndsTheTaskCancelled)
{
    server_.answer("/long", LoopbackAnswer::text(200, "too late").after(5s));
    engine::CancellationSource cancel;
    const engine::Task<engine::WebResponse> task =
        web().fetch(WebRequest::get(server_.url("/long")), cancel.token());
    ASSERT_TRUE(framesUntil([&] { return server_.requestCount("/long") == 1; }));

    cancel.cancel();
    EXPECT_FALSE(task.done()) << "a cancel is seen in the next platform phase";
    ASSERT_TRUE(framesUntil([&] { return task.done(); }, 2s));
    EXPECT_TRUE(task.cancelled());
    EXPECT_THROW(task.result(), engine::OperationCancelled);
    EXPECT_EQ(web().inFlight(), 0u);
}

TEST_F(WebFrameTest, DroppingTheLastHandleAbortsTheRequest)
{
    server_.answer("/long", LoopbackAnswer::text(200, "too late").after(5s));
    std::shared_ptr<engine::WebTransfer> transfer = web().send(WebRequest::get(server_.url("/long")));
    ASSERT_TRUE(framesUntil([&] { return server_.requestCount("/long") == 1; }));

    transfer.reset();

    EXPECT_EQ(web().inFlight(), 0u);
    runtime().step(0.25);
}

TEST_F(WebFrameTest, TheRuntimeEndingAbortsWhatIsInFlight)
{
    server_.answer("/long", LoopbackAnswer::text(200, "too late").after(5s));
    const std::shared_ptr<engine::WebTransfer> running = web().send(WebRequest::get(server_.url("/long")));
    const std::shared_ptr<engine::WebTransfer> notStarted = web().send(WebRequest::get(server_.url("/long")));
    ASSERT_TRUE(framesUntil([&] { return server_.requestCount("/long") >= 1; }));
    const std::shared_ptr<engine::WebTransfer> queued = web().send(WebRequest::get(server_.url("/long")));
    const engine::Task<engine::WebResponse> task = web().fetch(WebRequest::get(server_.url("/long")));

    const auto started = std::chrono::steady_clock::now();
    endRun();

    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    for (const auto& transfer : {running, notStarted, queued}) {
        EXPECT_TRUE(transfer->done());
        EXPECT_EQ(transfer->response().result, WebResult::ConnectionError);
        EXPECT_NE(transfer->response().error.find("ending"), std::string::npos) << transfer->response().error;
        transfer->dispose();
    }
    EXPECT_TRUE(task.cancelled());
}

TEST_F(WebFrameTest, FrameDrivenRequestsAreRefusedOffTheMainThread)
{
    engine::WebClient& client = web();
    EXPECT_THROW(engine::runOnWorkerBlocking([&] { return client.send(WebRequest::get(server_.url("/"))); }),
                 std::logic_error);
}

} // namespace

void RegisterWebFrameTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<WebWaiter>(components, "WebWaiter");
}

} // namespace enginetest
