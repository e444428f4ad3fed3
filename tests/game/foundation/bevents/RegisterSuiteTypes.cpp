#include "tests/support/RegisterSuiteTypes.h"

#include "game/foundation/bevents/RegisterBEventsTypes.h"

// Each defined next to its test types.
namespace beventstest {
void RegisterBEventListenersTestTypes(engine::ComponentRegistry& components);
} // namespace beventstest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterBEventsTypes(components, installers);

    beventstest::RegisterBEventListenersTestTypes(components);
}
