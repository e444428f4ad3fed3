#include "tests/support/RegisterSuiteTypes.h"

#include "engine/timeline/RegisterTimelineTypes.h"

// Each defined next to its test types.
namespace timelinetest {
void RegisterTimelineDirectorTestTypes(engine::ComponentRegistry& components);
} // namespace timelinetest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerTimelineTypes(components);

    timelinetest::RegisterTimelineDirectorTestTypes(components);
}
