#include "tests/engine/web/WebFixture.h"

#include <thread>

namespace enginetest {

bool WebTest::framesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        runtime().step(0.25);
        // The network is real: give the other side a moment between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

engine::WebResponse WebTest::run(engine::WebRequest request)
{
    const std::shared_ptr<engine::WebTransfer> transfer = web().send(std::move(request));
    EXPECT_TRUE(framesUntil([&] { return transfer->done(); })) << "the request did not end";
    return transfer->response();
}

} // namespace enginetest
