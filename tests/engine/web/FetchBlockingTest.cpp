/*
 * Checks the blocking fetch against a loopback server: a redirected request run through a worker,
 * the result class for each kind of failure, and cancellation from a second thread. Answers are
 * set before a request is sent, and the slow ones wait seconds, so a test that ends early shows
 * that the limit or the cancel ended it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/Worker.h"
#include "engine/web/FetchBlocking.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/LoopbackServer.h"

namespace enginetest {
namespace {

using namespace std::chrono_literals;
using engine::WebRequest;
using engine::WebResult;

TEST(FetchBlockingTest, RunsARequestOnTheCallingWorker)
{
    LoopbackServer server;
    server.redirect("/start", "/end");
    server.answer("/end", LoopbackAnswer::text(200, "blocking"));

    const engine::WebResponse response = engine::runOnWorkerBlocking(
        [&] { return engine::fetchBlocking(WebRequest::get(server.url("/start"))); });

    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.body, "blocking");
    EXPECT_EQ(response.url, server.url("/end"));
}

TEST(FetchBlockingTest, GivesTheSameResultClasses)
{
    LoopbackServer server;
    server.answer("/missing", LoopbackAnswer::text(404, "nope"));
    server.answer("/slow", LoopbackAnswer::text(200, "late").after(3s));
    const ClosedPort closed;

    EXPECT_EQ(engine::fetchBlocking(WebRequest::get(server.url("/missing"))).result,
              WebResult::ProtocolError);
    EXPECT_EQ(engine::fetchBlocking(WebRequest::get(closed.url("/"))).result, WebResult::ConnectionError);
    // The scheme is refused with the same class as a connection that could not be made.
    EXPECT_EQ(engine::fetchBlocking(WebRequest::get("ftp://127.0.0.1/")).result, WebResult::ConnectionError);

    const auto started = std::chrono::steady_clock::now();
    const engine::WebResponse timedOut =
        engine::fetchBlocking(WebRequest::get(server.url("/slow")).withTimeout(200ms));
    EXPECT_EQ(timedOut.result, WebResult::ConnectionError);
    EXPECT_EQ(timedOut.status, 0);
    // The answer waits 3 s, so ending within 2 s shows that the 200 ms time-out cut it short.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);

    WebRequest silent = WebRequest::get(server.url("/slow"));
    silent.stallLimit = 200ms;
    const engine::WebResponse stalled = engine::fetchBlocking(silent);
    EXPECT_EQ(stalled.result, WebResult::ConnectionError);
    EXPECT_NE(stalled.error.find("time-out"), std::string::npos) << stalled.error;
}

TEST(FetchBlockingTest, ACancelFromAnotherThreadAbortsItPromptly)
{
    LoopbackServer server;
    server.answer("/long", LoopbackAnswer::text(200, "too late").after(5s));
    engine::CancellationSource cancel;
    engine::WebResponse response;

    std::thread worker(
        [&] { response = engine::fetchBlocking(WebRequest::get(server.url("/long")), cancel.token()); });
    // Waits until the request has arrived, so the cancel hits a transfer in flight rather than one
    // not yet begun.
    ASSERT_TRUE(server.waitForRequests(1));
    const auto cancelled = std::chrono::steady_clock::now();
    cancel.cancel();
    // The join must come before response is read, because the other thread writes it.
    worker.join();

    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 1s);
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_NE(response.error.find("aborted"), std::string::npos) << response.error;
}

} // namespace
} // namespace enginetest
