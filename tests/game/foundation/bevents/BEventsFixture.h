#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace beventstest {

// What the test listeners heard, in order.
class Heard {
public:
    static std::vector<std::string>& lines();
    static void add(std::string line) { lines().push_back(std::move(line)); }
};

// A runtime over tests/fixtures/bevents, whose context binds the B-event
// registry, with a data folder of its own; frames of exactly 0.25 s.
class BEventsSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime();
    engine::World& world() { return runtime().world(); }
    void start(int sceneIndex = 0);
    void frames(int count, double delta = 0.25);
    engine::Object& object(const std::string& name);

    engine::LogCapture log_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace beventstest
