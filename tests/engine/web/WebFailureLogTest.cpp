/*
 * Checks what the web client logs: a failed request leaves one warning whose text equals the
 * response's error, while requests that succeed or that their caller ends leave none. Failing
 * addresses carry a marker in the query or user info, and no log line or error may show it. Tests
 * filter the fixture's log by the "web" context, so other lines do not disturb the counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/CancellationSource.h"
#include "engine/web/FetchBlocking.h"
#include "tests/engine/web/RawReplyServer.h"
#include "tests/engine/web/WebFixture.h"
#include "tests/support/ClosedPort.h"

namespace enginetest {
namespace {

using namespace std::chrono_literals;
using engine::WebRequest;

constexpr const char* kSecret = "key=s3cr3t";

// Adds to the web fixture a view of the client's own log lines and a search for the marker.
class WebFailureLogTest : public WebTest {
protected:
    // The web client's log lines.
    std::vector<engine::LogEntry> webLines() const
    {
        std::vector<engine::LogEntry> lines;
        for (const engine::LogEntry& entry : log_.entries()) {
            if (entry.context == "web") {
                lines.push_back(entry);
            }
        }
        return lines;
    }

    void expectNothingShowsTheSecret(const engine::WebResponse& response, const std::string& name) const
    {
        EXPECT_EQ(response.error.find("s3cr3t"), std::string::npos) << name << ": " << response.error;
        // Looks through the whole log, not just the web lines, since a leak under another context
        // would be as bad.
        for (const engine::LogEntry& entry : log_.entries()) {
            EXPECT_EQ(entry.message.find("s3cr3t"), std::string::npos) << name << ": " << entry.message;
        }
    }
};

TEST_F(WebFailureLogTest, EachFailedRequestIsLoggedOnceWithItsAddressAndReason)
{
    const ClosedPort closed;
    const RawReplyServer garbage("this is not an HTTP answer\r\n\r\n");
    // Redirects to itself, so the request runs until the default limit of 5 is used up.
    server_.redirect("/loop", "/loop");
    server_.answer("/late", LoopbackAnswer::text(200, "late").after(3s));
    server_.answer("/big", LoopbackAnswer::text(200, std::string(1000, 'x')));
    server_.answer("/broken", LoopbackAnswer::text(500, "broken"));
    WebRequest stalled = WebRequest::get(server_.url("/late?") + kSecret);
    stalled.stallLimit = 200ms;
    // Put together by hand, because the user info has to go between the scheme and the host, where
    // url() offers no place for it.
    const std::string closedAddress = "127.0.0.1:" + std::to_string(closed.port()) + "/refused";
    struct Case {
        std::string name;
        WebRequest request;
        std::string shownAddress; // without query or user info
        // A part of the message that is particular to this kind of failure.
        std::string reason;
    };
    const std::vector<Case> cases{
        {"refused port", WebRequest::get(closed.url("/refused?") + kSecret), closed.url("/refused"),
         "Couldn't connect"},
        {"user info", WebRequest::get("http://player:s3cr3t@" + closedAddress + "?" + kSecret),
         "http://" + closedAddress, "Couldn't connect"},
        {"unknown host", WebRequest::get(std::string("http://no-such-host.invalid/x?") + kSecret),
         "http://no-such-host.invalid/x", "resolve"},
        {"bad address", WebRequest::get(std::string("ftp://127.0.0.1/file?") + kSecret),
         "ftp://127.0.0.1/file", "only http and https"},
        {"redirect loop", WebRequest::get(server_.url("/loop?") + kSecret), server_.url("/loop"),
         "limit of 5 reached"},
        {"no answer within the time-out", WebRequest::get(server_.url("/late?") + kSecret).withTimeout(200ms),
         server_.url("/late"), "Timeout"},
        {"no byte within the stall limit", stalled, server_.url("/late"), "time-out: no data moved"},
        {"body over the limit", WebRequest::get(server_.url("/big?") + kSecret).withBodyLimit(100),
         server_.url("/big"), "over the limit of 100 bytes"},
        {"not HTTP", WebRequest::get(garbage.url("/page?") + kSecret), garbage.url("/page"), "failed: "},
        {"error status", WebRequest::get(server_.url("/broken?") + kSecret), server_.url("/broken"),
         "answered HTTP 500"},
    };
    for (const Case& c : cases) {
        // Without this, lines from earlier cases would add to the count of one.
        log_.clear();
        const engine::WebResponse response = run(c.request);

        const std::vector<engine::LogEntry> lines = webLines();
        // Has to stop the test on failure, because lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Warning) << c.name;
        EXPECT_EQ(lines[0].message, response.error) << c.name;
        // The space after the address matters: with "?" and a query still attached, the text would
        // not match.
        EXPECT_NE(lines[0].message.find("GET " + c.shownAddress + " "), std::string::npos)
            << c.name << ": " << lines[0].message;
        EXPECT_NE(lines[0].message.find(c.reason), std::string::npos) << c.name << ": " << lines[0].message;
        expectNothingShowsTheSecret(response, c.name);
    }
}

TEST_F(WebFailureLogTest, RequestsThatSucceedOrThatTheirCallerEndsAreNotLogged)
{
    server_.answer("/ok", LoopbackAnswer::text(200, "fine"));
    server_.redirect("/moved", "/ok");
    server_.answer("/slow", LoopbackAnswer::text(200, "late").after(3s));

    EXPECT_TRUE(run(WebRequest::get(server_.url("/ok"))).succeeded());
    EXPECT_TRUE(run(WebRequest::get(server_.url("/moved"))).succeeded());

    const std::shared_ptr<engine::WebTransfer> disposed = web().send(WebRequest::get(server_.url("/slow")));
    // The request must have reached the server first, so that dispose ends a transfer in flight.
    ASSERT_TRUE(framesUntil([&] { return server_.requestCount("/slow") == 1; }));
    disposed->dispose();

    engine::CancellationSource cancel;
    const std::shared_ptr<engine::WebTransfer> cancelled =
        web().send(WebRequest::get(server_.url("/slow")), cancel.token());
    // The server's count runs on over the test: the disposed request was the first to /slow, this
    // is the second, and the one left over is the third.
    ASSERT_TRUE(framesUntil([&] { return server_.requestCount("/slow") == 2; }));
    cancel.cancel();
    // The cancel may take effect some frames later, so the test waits for it before going on.
    ASSERT_TRUE(framesUntil([&] { return cancelled->done(); }));

    // Still in flight when the run ends.
    const std::shared_ptr<engine::WebTransfer> leftOver = web().send(WebRequest::get(server_.url("/slow")));
    ASSERT_TRUE(framesUntil([&] { return server_.requestCount("/slow") == 3; }));
    // Ends the run with a transfer still open; it has to be done afterwards, and without a
    // warning.
    endRun();

    EXPECT_TRUE(disposed->done());
    EXPECT_TRUE(leftOver->done());
    // front() is evaluated just when the check fails, and then there is at least one line.
    EXPECT_TRUE(webLines().empty()) << webLines().front().message;
}

TEST_F(WebFailureLogTest, ABlockingRequestIsLoggedTheSameWay)
{
    const ClosedPort closed;
    log_.clear();
    // Called directly rather than through the fixture's run, yet it has to leave the same single
    // line in the log.
    const engine::WebResponse response = engine::fetchBlocking(WebRequest::get(closed.url("/x?") + kSecret));

    const std::vector<engine::LogEntry> lines = webLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, response.error);
    EXPECT_NE(lines[0].message.find("GET " + closed.url("/x") + " failed"), std::string::npos)
        << lines[0].message;
    expectNothingShowsTheSecret(response, "blocking");
}

} // namespace
} // namespace enginetest
