#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "tests/support/RuntimeTest.h"

namespace navigationtest {

// The grey-box level of tests/fixtures/navigation: a 30 m floor (top at
// y = 0) split by a wall along z = 0 whose only gap is x in [12, 15] (a door
// on a layer the mesh ignores stands in it), a closed pen around (8, 8), a
// dynamic crate at (8, -8), a platform 3 m high around (-8, -8) reached by a
// ladder link from (-8, 0, -5.4), an inactive cut that fills the gap, and two
// agents: "Walker" (transform only) at (0, 0, -4) and "Mover" (character
// controller) at (3, 0, -4).
class NavigationTest : public enginetest::RuntimeTest {
protected:
    NavigationTest() : RuntimeTest("navigation") {}

    engine::Navigation& navigation() { return runtime().service<engine::Navigation>(); }
    engine::NavAgent& agent(const std::string& name);

    // Counts an agent's notifications and whether any came inside a call
    // the test marks.
    struct Watch {
        std::vector<bool> paths; // error flags, in order
        int reached = 0;
        bool insideCall = false;
        bool raisedInsideCall = false;
    };
    void watch(engine::NavAgent& agent, Watch& seen);

    static float length(const engine::NavPath& path);
};

} // namespace navigationtest
