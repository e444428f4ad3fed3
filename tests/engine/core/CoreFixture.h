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
#include "tests/support/RuntimeTest.h"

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

// A fresh runtime over tests/fixtures/core whose journal starts empty.
class CoreTest : public RuntimeTest {
protected:
    CoreTest() : RuntimeTest("core") { Journal::clear(); }
};

} // namespace enginetest
