#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"

namespace enginetest {

// What the test components saw, in order: "awake:A", "start:B", ...
class Journal {
public:
    static std::vector<std::string>& lines();
    static void clear() { lines().clear(); }
    static void add(std::string line) { lines().push_back(std::move(line)); }
    static std::vector<std::string> withPrefix(const std::string& prefix);
    static int indexOf(const std::string& line);
};

// Records every callback it gets under its label.
class Recorder : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Recorder>& type);

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override;
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void Ping() { note("ping"); }
    void Pong() { note("pong"); }
    void Say(std::string text) { note("say " + text); }
    engine::Routine Count();

    void note(const std::string& what) const { Journal::add(what + ":" + label); }

    std::string label;
    engine::Ref<engine::Object> partner;
    int updates = 0;
};

// Runs before every other type (content/execution-order.json of the fixture).
class EarlyRecorder : public Recorder {
public:
    static void describe(engine::TypeBuilder<EarlyRecorder>& type);
};

// A fresh runtime over tests/fixtures/core with a data folder of its own.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime();
    engine::World& world() { return runtime().world(); }
    void start(int sceneIndex = 0);
    void frames(int count, double delta = 0.25);
    engine::Object& object(const std::string& name);
    template <class T>
    T& component(const std::string& objectName)
    {
        engine::Ref<T> found = object(objectName).getComponent<T>();
        EXPECT_TRUE(found) << objectName << " has no such component";
        return *found;
    }

    engine::LogCapture log_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace enginetest
