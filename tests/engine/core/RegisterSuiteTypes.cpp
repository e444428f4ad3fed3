/*
 * Registers the suite's component types under the names that scene and template files use for
 * them. Recorder and EarlyRecorder are shared, so they are registered directly.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/core/TypeBuilder.h"
#include "tests/engine/core/CoreFixture.h"

// Each defined next to its test types.
namespace enginetest {
void RegisterInjectionTestTypes(engine::ComponentRegistry& components);
void RegisterInvokeTestTypes(engine::ComponentRegistry& components);
void RegisterRoutineTestTypes(engine::ComponentRegistry& components);
} // namespace enginetest

// The remaining types are local to their test files, so the registry is passed to a function in
// each of those.
void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerComponent<enginetest::Recorder>(components, "Recorder");
    engine::registerComponent<enginetest::EarlyRecorder>(components, "EarlyRecorder");
    enginetest::RegisterInjectionTestTypes(components);
    enginetest::RegisterInvokeTestTypes(components);
    enginetest::RegisterRoutineTestTypes(components);
}
