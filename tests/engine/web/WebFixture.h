#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/web/WebClient.h"
#include "tests/support/LoopbackServer.h"

namespace enginetest {

// A runtime over an empty fixture scene with a data folder of its own, and a
// loopback server for it to talk to.
class WebTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime() { return *runtime_; }
    engine::WebClient& web() { return runtime_->service<engine::WebClient>(); }
    const std::filesystem::path& folder() const { return folder_; }

    // Steps frames of 0.25 s until `done` holds, for at most `limit` of wall
    // time; false if it never did.
    bool framesUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Sends `request` and steps frames until it ends.
    engine::WebResponse run(engine::WebRequest request);

    engine::LogCapture log_;
    LoopbackServer server_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace enginetest
