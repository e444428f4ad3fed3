/*
 * Helpers for the navigation tests: one finds an agent by object name, one records its
 * notifications, one measures a path.
 */
#include "tests/engine/navigation/NavigationFixture.h"

#include <glm/geometric.hpp>

namespace navigationtest {

engine::NavAgent& NavigationTest::agent(const std::string& name)
{
    engine::Ref<engine::NavAgent> found = object(name).getComponent<engine::NavAgent>();
    if (!found) {
        throw std::runtime_error(name + " has no agent");
    }
    return *found;
}

void NavigationTest::watch(engine::NavAgent& agent, Watch& seen)
{
    // The handlers hold a reference to seen, so it must outlive every notification the agent
    // raises.
    agent.pathComputed.subscribe([&seen](bool error) {
        seen.paths.push_back(error);
        seen.raisedInsideCall = seen.raisedInsideCall || seen.insideCall;
    });
    agent.targetReached.subscribe([&seen] {
        ++seen.reached;
        seen.raisedInsideCall = seen.raisedInsideCall || seen.insideCall;
    });
}

float NavigationTest::length(const engine::NavPath& path)
{
    float total = 0.0f;
    // Starting at 1 gives 0 for a path with no corners or one.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        total += glm::length(path.corners[i].position - path.corners[i - 1].position);
    }
    return total;
}

} // namespace navigationtest
