#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace utilstest {

// A fresh runtime over tests/fixtures/utils with a data folder of its own,
// stepped with binary-exact deltas.
class UtilsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime();
    engine::World& world() { return runtime().world(); }
    void start(int sceneIndex = 0);
    void frames(int count, double delta = 0.25);
    // Steps frames of `delta` until `done` holds, at most `limit` frames;
    // the number of frames stepped.
    template <class Done>
    int framesUntil(Done done, int limit = 400, double delta = 0.25)
    {
        int stepped = 0;
        while (!done() && stepped < limit) {
            runtime().step(delta);
            ++stepped;
        }
        return stepped;
    }
    engine::Object& object(const std::string& name);

    engine::LogCapture log_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace utilstest
