/*
 * Registers the component types for the timeline tests, the engine's render, animation and
 * timeline types first and the suite's own test types last.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/timeline/RegisterTimelineTypes.h"

// Each defined next to its test types.
namespace timelinetest {
// Declared by hand, so its namespace and signature must match the definition for the program to
// link.
void RegisterTimelineDirectorTestTypes(engine::ComponentRegistry& components);
} // namespace timelinetest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerRenderTypes(components);
    engine::registerAnimationTypes(components);
    engine::registerTimelineTypes(components);

    timelinetest::RegisterTimelineDirectorTestTypes(components);
}
