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
#include "tests/support/RuntimeTest.h"

namespace beventstest {

// What the test listeners heard, in order.
class Heard {
public:
    static std::vector<std::string>& lines();
    static void add(std::string line) { lines().push_back(std::move(line)); }
};

// A runtime over tests/fixtures/bevents, whose context binds the B-event
// registry, with a data folder of its own; frames of exactly 0.25 s.
class BEventsSceneTest : public enginetest::RuntimeTest {
protected:
    BEventsSceneTest() : RuntimeTest("bevents") { Heard::lines().clear(); }
};

} // namespace beventstest
