#pragma once

namespace engine {
class ComponentRegistry;
class InstallerRegistry;
} // namespace engine

// What one test program registers before its first test: the registration
// lists of the modules its tests load, and its own test types. Each folder of
// tests/ defines it once, in its RegisterSuiteTypes.cpp; the test main
// (TestMain.cpp) calls it with the process-wide registries.
void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers);
