/*
 * Drives the web client through the WebTest fixture: a test sets answers on the loopback server,
 * runs a request to its end, then checks the response and often what the server received. A status
 * below 400 counts as Success and one from 400 up as ProtocolError. Requests refused up front or
 * left without an answer give ConnectionError with status 0, while a body over its limit or an
 * unwritable file gives DataProcessingError. ClosedPort stands for a refused connection, and
 * RawReplyServer for a body without an announced length.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/Files.h"
#include "tests/engine/web/RawReplyServer.h"
#include "tests/engine/web/WebFixture.h"
#include "tests/support/ClosedPort.h"

namespace enginetest {
namespace {

using namespace std::chrono_literals;
using engine::WebRequest;
using engine::WebResult;

TEST_F(WebTest, GetSendsHeadersAndKeepsTheBody)
{
    // The answer is set for the path alone, so the request with ?x=1 still finds it and the query
    // is checked separately below.
    server_.answer("/hello", LoopbackAnswer::text(200, "hello there").withHeader("X-Answer", "yes"));

    const engine::WebResponse response = run(WebRequest::get(server_.url("/hello?x=1"))
                                                 .withHeader("X-Client", "game")
                                                 .withHeader("Accept", "*/*"));

    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello there");
    // "hello there" is 11 bytes long.
    EXPECT_EQ(response.bytes, 11u);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.url, server_.url("/hello?x=1"));
    const std::vector<LoopbackRequest> got = server_.requestsTo("/hello");
    // An ASSERT, because got[0] below must exist.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].query, "x=1");
    EXPECT_EQ(got[0].header("X-Client"), "game");
}

TEST_F(WebTest, PostsFormsAndRawBodies)
{
    server_.answer("/form", LoopbackAnswer::text(201, "made"));

    // The bytes C3 A9 are one UTF-8 letter, and the & is part of the value, so both need escaping
    // before they can go into a form body.
    const engine::WebResponse form =
        run(WebRequest::postForm(server_.url("/form"), {{"name", "Jos\xC3\xA9 P"}, {"score", "10&more"}}));
    const engine::WebResponse raw =
        run(WebRequest::post(server_.url("/form"), "{\"a\":1}", "application/json"));
    // An empty content type is not sent as such; the server sees application/octet-stream, as
    // checked below.
    const engine::WebResponse untyped = run(WebRequest::post(server_.url("/form"), "\x01\x02", ""));

    EXPECT_EQ(form.result, WebResult::Success);
    EXPECT_EQ(form.status, 201);
    EXPECT_EQ(raw.result, WebResult::Success);
    EXPECT_EQ(untyped.result, WebResult::Success);
    const std::vector<LoopbackRequest> got = server_.requestsTo("/form");
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].method, "POST");
    // Encoding goes byte by byte: C3 A9 becomes %C3%A9, the space becomes + and the inner &
    // becomes %26, leaving the one plain & to separate the two fields.
    EXPECT_EQ(got[0].body, "name=Jos%C3%A9+P&score=10%26more");
    EXPECT_EQ(got[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got[1].body, "{\"a\":1}");
    EXPECT_EQ(got[1].header("Content-Type"), "application/json");
    EXPECT_EQ(got[2].header("Content-Type"), "application/octet-stream");
}

TEST_F(WebTest, HeadAsksWithoutABody)
{
    // The answer has a body on purpose: a GET would return it, so the empty body and zero bytes
    // below come from the HEAD method.
    server_.answer("/page", LoopbackAnswer::text(200, "a body nobody reads"));

    const engine::WebResponse response = run(WebRequest::head(server_.url("/page")));

    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(response.bytes, 0u);
    ASSERT_EQ(server_.requestsTo("/page").size(), 1u);
    EXPECT_EQ(server_.requestsTo("/page")[0].method, "HEAD");
}

TEST_F(WebTest, StatusCodesSortIntoResultClasses)
{
    struct Case {
        int status;
        WebResult result;
    };
    // 399 and 400 pin the boundary between the two classes. 304 is a Success although it is
    // neither a 2xx answer nor a redirect to follow.
    const Case cases[] = {
        {200, WebResult::Success},       {204, WebResult::Success},       {304, WebResult::Success},
        {399, WebResult::Success},       {400, WebResult::ProtocolError}, {404, WebResult::ProtocolError},
        {500, WebResult::ProtocolError}, {503, WebResult::ProtocolError},
    };
    for (const Case& c : cases) {
        const std::string path = "/status/" + std::to_string(c.status);
        server_.answer(path, LoopbackAnswer::text(c.status, "page " + std::to_string(c.status)));
        const engine::WebResponse response = run(WebRequest::get(server_.url(path)));
        EXPECT_EQ(response.result, c.result) << c.status << ": " << response.error;
        EXPECT_EQ(response.status, c.status);
        // HTTP allows no body with 204 and 304, so the page text set above cannot arrive for them.
        if (c.status != 204 && c.status != 304) {
            EXPECT_EQ(response.body, "page " + std::to_string(c.status)) << "the body is kept";
        }
        if (c.result == WebResult::ProtocolError) {
            // A protocol error has to name the requested address in its message.
            EXPECT_NE(response.error.find(server_.url(path)), std::string::npos) << response.error;
        }
    }
}

TEST_F(WebTest, NoAnswerIsAConnectionErrorWithStatusZero)
{
    const ClosedPort closed;
    const engine::WebResponse refused = run(WebRequest::get(closed.url("/x")));
    EXPECT_EQ(refused.result, WebResult::ConnectionError);
    // Zero is no HTTP status, so it tells a missing answer from one that reports an error.
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.error.find(closed.url("/x")), std::string::npos) << refused.error;

    // The .invalid top-level domain is reserved and has no hosts, so the lookup fails.
    const engine::WebResponse unknownHost = run(WebRequest::get("http://no-such-host.invalid/"));
    EXPECT_EQ(unknownHost.result, WebResult::ConnectionError);
    EXPECT_EQ(unknownHost.status, 0);
}

TEST_F(WebTest, OnlyHttpAndHttpsAreRequested)
{
    // The last address has no scheme at all; it is refused like the wrong schemes rather than
    // taken as http.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "127.0.0.1/page"}) {
        const engine::WebResponse response = run(WebRequest::get(url));
        EXPECT_EQ(response.result, WebResult::ConnectionError) << url;
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error.find(url), std::string::npos) << response.error;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(WebTest, HeadersThatWouldBreakTheRequestAreRefused)
{
    const engine::WebResponse response =
        run(WebRequest::get(server_.url("/x")).withHeader("X-Name", "value\r\nX-Injected: 1"));
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_NE(response.error.find("X-Name"), std::string::npos) << response.error;
    // Nothing reached the server, so the refusal came before the request was sent.
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(WebTest, UnverifiedTlsPeersAreRefused)
{
    // No known authority vouches for a self-signed certificate, so the TLS handshake fails and no
    // HTTP request follows it.
    LoopbackServer secure(LoopbackServer::Security::SelfSignedTls);
    secure.answer("/", LoopbackAnswer::text(200, "secret"));

    const engine::WebResponse response = run(WebRequest::get(secure.url("/")));

    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
    EXPECT_TRUE(secure.requests().empty());
}

TEST_F(WebTest, ASetTimeOutLimitsTheWholeRequest)
{
    server_.answer("/slow", LoopbackAnswer::text(200, "late").after(3s));

    const auto started = std::chrono::steady_clock::now();
    const engine::WebResponse response = run(WebRequest::get(server_.url("/slow")).withTimeout(200ms));

    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.status, 0);
    // The bound lies between the 200 ms time-out and the 3 s answer, with room for a slow machine
    // but not for waiting the answer out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST_F(WebTest, WithoutATimeOutOnlyAStallEndsTheRequest)
{
    // Data keeps coming, slower than the stall limit allows between bytes
    // but longer than that limit in total: it completes.
    server_.answer("/trickle", LoopbackAnswer::text(200, "abcdef").trickled(6, 60ms));
    WebRequest trickle = WebRequest::get(server_.url("/trickle"));
    // Worked through: six steps of 60 ms make about 360 ms, past 250 ms in total, yet each pause
    // is far below it. Bytes that arrive restart the stall clock, so the request completes.
    trickle.stallLimit = 250ms;
    const engine::WebResponse slow = run(trickle);
    EXPECT_EQ(slow.result, WebResult::Success) << slow.error;
    EXPECT_EQ(slow.body, "abcdef");

    server_.answer("/silent", LoopbackAnswer::text(200, "never").after(3s));
    WebRequest silent = WebRequest::get(server_.url("/silent"));
    // The same limit with no byte for 3 s: the silence outlasts 250 ms and the request ends,
    // although no overall time-out is set.
    silent.stallLimit = 250ms;
    const engine::WebResponse stalled = run(silent);
    EXPECT_EQ(stalled.result, WebResult::ConnectionError);
    EXPECT_EQ(stalled.status, 0);
    EXPECT_NE(stalled.error.find("time-out"), std::string::npos) << stalled.error;
}

TEST_F(WebTest, RedirectsAreFollowedUpToTheLimit)
{
    server_.redirect("/a", "/b", 301);
    // An absolute target, where /a above uses a relative one; both forms have to resolve.
    server_.redirect("/b", server_.url("/c"), 302);
    server_.answer("/c", LoopbackAnswer::text(200, "arrived"));

    const engine::WebResponse followed = run(WebRequest::get(server_.url("/a")));
    EXPECT_EQ(followed.result, WebResult::Success);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
    EXPECT_EQ(followed.url, server_.url("/c"));

    // Six redirects in a row: five are followed, the sixth answer is final.
    for (int i = 0; i < 6; ++i) {
        server_.redirect("/loop" + std::to_string(i), "/loop" + std::to_string(i + 1));
    }
    server_.answer("/loop6", LoopbackAnswer::text(200, "too far"));
    // From /loop0 the five follows lead to /loop1, /loop2, /loop3, /loop4 and /loop5. The 302 from
    // /loop5 points to /loop6, which would be a sixth follow, so that 302 becomes the response.
    const engine::WebResponse limited = run(WebRequest::get(server_.url("/loop0")));
    EXPECT_EQ(limited.status, 302);
    // 302 is below 400, so the result is Success even though error explains why the chain stopped.
    // A caller that needs the final page must look at the status too.
    EXPECT_EQ(limited.result, WebResult::Success);
    EXPECT_EQ(limited.url, server_.url("/loop5"));
    EXPECT_NE(limited.error.find("limit"), std::string::npos) << limited.error;
    EXPECT_EQ(server_.requestCount("/loop5"), 1u);
    EXPECT_EQ(server_.requestCount("/loop6"), 0u);

    // A redirect out of http and https is not followed either.
    server_.redirect("/away", "ftp://127.0.0.1/file");
    const engine::WebResponse away = run(WebRequest::get(server_.url("/away")));
    // The redirect itself is the final answer here, with the refused target named in error.
    EXPECT_EQ(away.status, 302);
    EXPECT_NE(away.error.find("ftp://127.0.0.1/file"), std::string::npos) << away.error;
}

TEST_F(WebTest, ARequestSetsItsOwnRedirectLimit)
{
    server_.redirect("/portal", "/sign-in");
    server_.redirect("/sign-in", "/welcome");
    server_.answer("/welcome", LoopbackAnswer::text(200, "welcome"));

    // Zero is a valid limit: the first 302 is handed back and its target is not requested.
    const engine::WebResponse none = run(WebRequest::get(server_.url("/portal")).withMaxRedirects(0));
    EXPECT_EQ(none.result, WebResult::Success);
    EXPECT_EQ(none.status, 302);
    EXPECT_EQ(none.url, server_.url("/portal"));
    EXPECT_NE(none.error.find("follows no redirect"), std::string::npos) << none.error;
    EXPECT_EQ(server_.requestCount("/sign-in"), 0u);

    // One follow leads from /portal to /sign-in; the redirect to /welcome would be the second and
    // is not taken.
    const engine::WebResponse one = run(WebRequest::get(server_.url("/portal")).withMaxRedirects(1));
    EXPECT_EQ(one.status, 302);
    EXPECT_EQ(one.url, server_.url("/sign-in"));
    EXPECT_NE(one.error.find("limit of 1 reached"), std::string::npos) << one.error;
    EXPECT_EQ(server_.requestCount("/welcome"), 0u);

    // The two runs above left requests behind, which would spoil the check for an empty list
    // below.
    server_.clearRequests();
    // A negative limit fails the request before anything is sent; it does not mean "no limit".
    const engine::WebResponse below = run(WebRequest::get(server_.url("/portal")).withMaxRedirects(-1));
    EXPECT_EQ(below.result, WebResult::ConnectionError);
    EXPECT_NE(below.error.find("redirect limit of -1"), std::string::npos) << below.error;
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(WebTest, AnAnswerPastTheBodyLimitFailsAndKeepsNothing)
{
    // The limits in the cases are chosen around these 5000 bytes.
    const std::string body(5000, 'x');
    server_.answer("/announced", LoopbackAnswer::text(200, body));
    server_.answer("/missing", LoopbackAnswer::text(404, body));
    // No length announced: the body runs until the server closes.
    const RawReplyServer unannounced("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
    const std::filesystem::path target = dataFolder() / "downloads" / "kept.txt";
    engine::Files::ensureFolder(target.parent_path());
    struct Case {
        std::string name;
        WebRequest request;
        // True when the body is within the limit, so the request should succeed.
        bool fits;
    };
    // The limit is inclusive: 5000 bytes pass a limit of 5000 and fail one of 4999. Without an
    // announced length, the excess can show just as bytes arrive. The limit holds for error
    // answers and file targets too, and 0 allows no byte rather than lifting the limit.
    const std::vector<Case> cases{
        {"at the limit", WebRequest::get(server_.url("/announced")).withBodyLimit(5000), true},
        {"announced past the limit", WebRequest::get(server_.url("/announced")).withBodyLimit(4999), false},
        {"an error answer past the limit", WebRequest::get(server_.url("/missing")).withBodyLimit(1000),
         false},
        {"streamed past the limit", WebRequest::get(unannounced.url("/")).withBodyLimit(1000), false},
        {"streamed to a file past the limit",
         WebRequest::get(unannounced.url("/")).withBodyLimit(1000).toFile(target), false},
        {"no byte allowed", WebRequest::get(server_.url("/announced")).withBodyLimit(0), false},
    };
    for (const Case& c : cases) {
        // Written anew for each case, so damage done by one cannot pass into the next.
        engine::Files::writeAtomic(target, "old content");
        const engine::WebResponse response = run(c.request);
        if (c.fits) {
            EXPECT_EQ(response.result, WebResult::Success) << c.name << ": " << response.error;
            EXPECT_EQ(response.body.size(), body.size()) << c.name;
            continue;
        }
        EXPECT_EQ(response.result, WebResult::DataProcessingError) << c.name;
        // The status is kept on this failure, which sets it apart from a connection error.
        EXPECT_NE(response.status, 0) << c.name << ": the answer came";
        EXPECT_TRUE(response.body.empty()) << c.name << ": " << response.body.size() << " bytes kept";
        EXPECT_NE(response.error.find("over the limit of " + std::to_string(c.request.bodyLimit) + " bytes"),
                  std::string::npos)
            << c.name << ": " << response.error;
        // Matters most for the case that streams to this file: its partial data must not replace
        // what was there.
        EXPECT_EQ(engine::Files::readText(target), "old content") << c.name;
        // kept.txt is in this folder, so a count of 0 also shows that the pattern picks names with
        // a leading dot and not every name.
        EXPECT_EQ(engine::Files::list(target.parent_path(), ".*").size(), 0u)
            << c.name << ": no temporary is left";
    }
}

TEST_F(WebTest, RedirectsKeepOrDropThePostAsTheStatusSays)
{
    // 303 tells the client to fetch the target with GET and no body, while 307 has it repeat the
    // same method and body.
    server_.redirect("/see-other", "/target", 303);
    server_.redirect("/temporary", "/target", 307);
    server_.answer("/target", LoopbackAnswer::text(200, "ok"));

    run(WebRequest::post(server_.url("/see-other"), "payload", "text/plain"));
    run(WebRequest::post(server_.url("/temporary"), "payload", "text/plain"));

    // The first run ended before the second began, so got[0] belongs to the 303 and got[1] to the
    // 307.
    const std::vector<LoopbackRequest> got = server_.requestsTo("/target");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].body, "");
    EXPECT_EQ(got[1].method, "POST");
    EXPECT_EQ(got[1].body, "payload");
}

TEST_F(WebTest, DownloadsStreamToAFile)
{
    const std::string content(200000, 'x');
    server_.answer("/file.bin",
                   LoopbackAnswer::text(200, content).withContentType("application/octet-stream"));
    // The test does not create the downloads folder before it sends the request.
    const std::filesystem::path target = dataFolder() / "downloads" / "file.bin";

    const engine::WebResponse response = run(WebRequest::get(server_.url("/file.bin")).toFile(target));

    EXPECT_EQ(response.result, WebResult::Success) << response.error;
    // bytes counts what went to the file, while body stays empty because the content is not also
    // held in memory.
    EXPECT_EQ(response.bytes, content.size());
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(engine::Files::readText(target), content);
    EXPECT_EQ(engine::Files::list(target.parent_path(), ".*").size(), 0u) << "no temporary is left";
}

TEST_F(WebTest, AFailedDownloadLeavesTheFileAsItWas)
{
    server_.answer("/missing", LoopbackAnswer::text(404, "no such file"));
    const std::filesystem::path target = dataFolder() / "kept.txt";
    engine::Files::writeAtomic(target, "old content");

    const engine::WebResponse response = run(WebRequest::get(server_.url("/missing")).toFile(target));

    EXPECT_EQ(response.result, WebResult::ProtocolError);
    EXPECT_EQ(response.status, 404);
    // With an error status the text goes to body instead of the target file, so the caller can
    // read the reason and the old file survives.
    EXPECT_EQ(response.body, "no such file");
    EXPECT_EQ(engine::Files::readText(target), "old content");
}

TEST_F(WebTest, AFileThatCannotBeWrittenIsADataProcessingError)
{
    server_.answer("/file", LoopbackAnswer::text(200, "content"));
    // A regular file where a folder should be: no one, not even root, can
    // write below it.
    engine::Files::writeAtomic(dataFolder() / "plain", "not a folder");
    const std::filesystem::path target = dataFolder() / "plain" / "out.txt";

    const engine::WebResponse response = run(WebRequest::get(server_.url("/file")).toFile(target));

    EXPECT_EQ(response.result, WebResult::DataProcessingError);
    // The answer itself came, so its status stays 200; the failure lies in storing it.
    EXPECT_EQ(response.status, 200);
    EXPECT_NE(response.error.find(target.string()), std::string::npos) << response.error;
}

TEST_F(WebTest, TheLoopbackServerGoesDownAndUpOnItsPort)
{
    server_.answer("/ping", LoopbackAnswer::text(200, "pong"));
    // Kept to show that a restart takes the same port, so addresses built earlier still work.
    const int port = server_.port();
    EXPECT_EQ(run(WebRequest::get(server_.url("/ping"))).result, WebResult::Success);

    server_.stop();
    EXPECT_FALSE(server_.running());
    EXPECT_EQ(run(WebRequest::get(server_.url("/ping"))).result, WebResult::ConnectionError);

    server_.start();
    EXPECT_EQ(server_.port(), port);
    // The answer is not set again after the restart; the one from before the stop still holds.
    const engine::WebResponse again = run(WebRequest::get(server_.url("/ping")));
    EXPECT_EQ(again.result, WebResult::Success);
    EXPECT_EQ(again.body, "pong");
    // The pings before the stop and after the start count, and the one sent while the server was
    // down does not. The count thus survives the restart.
    EXPECT_EQ(server_.requestCount("/ping"), 2u);
}

} // namespace
} // namespace enginetest
