// The main of the benchmarks that load the shipped content: the game's
// component types and installers are registered, then the benchmarks run.

#include <benchmark/benchmark.h>

#include "app/RegisterGameTypes.h"
#include "engine/core/ComponentType.h"
#include "engine/di/InstallerRegistry.h"

int main(int argc, char** argv)
{
    RegisterGameTypes(engine::ComponentRegistry::global(), engine::InstallerRegistry::instance());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
