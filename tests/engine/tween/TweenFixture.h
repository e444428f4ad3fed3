#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace tweentest {

// A runtime over tests/fixtures/tween with its first scene loaded, stepped
// in exact frames of 0.25 s, and a journal of what callbacks saw.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime() { return *runtime_; }
    engine::World& world() { return runtime_->world(); }
    engine::TweenManager& tweens() { return runtime_->service<engine::TweenManager>(); }
    void frames(int count, double delta = 0.25);
    engine::Object& object(const std::string& name);
    engine::Transform& transformOf(const std::string& name) { return object(name).transform(); }
    // A callback that writes `line` to the journal.
    std::function<void()> note(const std::string& line);
    // Ends the run before the test does, as quitting the game would.
    void endRun() { runtime_.reset(); }

    std::vector<std::string> journal_;
    engine::LogCapture log_;

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace tweentest
