// Saving and loading the stored preferences with many keys: both must grow
// linearly with the number of keys (a save of 40,000 keys once took seconds).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "engine/data/Preferences.h"

namespace {

// A preferences file of `count` int keys, written directly so that setting
// up costs one write.
class PreferencesFile {
public:
    explicit PreferencesFile(int count)
    {
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() / ("preferences-bench-" + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
        std::ofstream out(file());
        out << "{";
        for (int i = 0; i < count; ++i) {
            out << (i == 0 ? "\n" : ",\n") << "  \"key" << i << "\": {\"int\": " << i << "}";
        }
        out << "\n}\n";
    }
    ~PreferencesFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    std::filesystem::path file() const { return folder_ / engine::Preferences::kFileName; }

private:
    std::filesystem::path folder_;
};

void BM_PreferencesSave(benchmark::State& state)
{
    const PreferencesFile prepared(static_cast<int>(state.range(0)));
    engine::Preferences preferences(prepared.file());
    int value = 0;
    for (auto _ : state) {
        preferences.setInt("key0", ++value);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PreferencesSave)
    ->RangeMultiplier(4)
    ->Range(625, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_PreferencesLoad(benchmark::State& state)
{
    const PreferencesFile prepared(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const engine::Preferences preferences(prepared.file());
        benchmark::DoNotOptimize(preferences.hasKey("key0"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PreferencesLoad)
    ->RangeMultiplier(4)
    ->Range(625, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
