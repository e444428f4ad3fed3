#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/RuntimeTest.h"

namespace tweentest {

// A runtime over tests/fixtures/tween with its first scene loaded, stepped
// in exact frames of 0.25 s, and a journal of what callbacks saw.
class TweenTest : public enginetest::RuntimeTest {
protected:
    TweenTest() : RuntimeTest("tween") {}
    void SetUp() override { start(0); }

    engine::TweenManager& tweens() { return runtime().service<engine::TweenManager>(); }
    engine::Transform& transformOf(const std::string& name) { return object(name).transform(); }
    // A callback that writes `line` to the journal.
    std::function<void()> note(const std::string& line);

    std::vector<std::string> journal_;
};

} // namespace tweentest
