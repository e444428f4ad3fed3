#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/web/WebClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RuntimeTest.h"

namespace enginetest {

// A started runtime over an empty fixture scene, and a loopback server for
// it to talk to.
class WebTest : public RuntimeTest {
protected:
    WebTest() : RuntimeTest("web") {}
    void SetUp() override { start(); }
    // The run ends while the server is still up.
    void TearDown() override { endRun(); }

    engine::WebClient& web() { return runtime().service<engine::WebClient>(); }

    // Steps frames of 0.25 s until `done` holds, for at most `limit` of wall
    // time; false if it never did.
    bool framesUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Sends `request` and steps frames until it ends.
    engine::WebResponse run(engine::WebRequest request);

    LoopbackServer server_;
};

} // namespace enginetest
