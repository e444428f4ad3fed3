// Save and load time of one local data module by parameter count: the
// text alone (serialise, JSON, cipher) and the whole round through a file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"
#include "game/foundation/data/io/LocalDataReaderJSON.h"
#include "game/foundation/data/model/LocalDataModule.h"
#include "game/foundation/data/serializer/LocalDataSerializer.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

namespace {

// The random number in the name keeps benchmark runs apart, and the destructor removes the folder
// with all that was written into it.
class Folder {
public:
    Folder()
        : path_(std::filesystem::temp_directory_path() /
                ("local-data-bench-" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A module of `count` parameters of every type, a fifth of them in parents.
void fill(LocalDataModule& module, int count)
{
    // One record only, because saveText takes the front one.
    module.SetSaveDatas({std::make_shared<LocalSaveData>("Data")});
    const auto parent = module.GetParentData("progress", nullptr);
    for (int i = 0; i < count; ++i) {
        const std::string label = "p" + std::to_string(i);
        // The steps of 5 and 4 share no factor, so the parented parameters go through all four
        // types: 0, 5, 10 and 15 fall on cases 0, 1, 2 and 3. With a count of 10 only the first
        // two of these occur.
        const auto under = i % 5 == 0 ? parent : nullptr;
        switch (i % 4) {
        case 0:
            module.GetData(label, i, under);
            break;
        case 1:
            module.GetData(label, i * 0.5f, under);
            break;
        case 2:
            module.GetData(label, "value " + std::to_string(i), under);
            break;
        default:
            // Widened before the shift, so the value needs more than 32 bits: i = 3 gives
            // 25,769,803,776.
            module.GetData(label, std::int64_t{i} << 33, under);
            break;
        }
    }
}

struct Bench {
    Bench()
        : preferences(folder.path() / "preferences.json"),
          cipher(settings(), folder.path() / "secrets.json", preferences)
    {
    }
    static SaveCipherSettings settings() { return {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", "BenchKey"}; }

    // Turns the record's storedData into its serializedData, in place, then writes the record as
    // JSON and encrypts that text. No file is touched.
    std::string saveText(LocalDataModule& module)
    {
        LocalSaveData& record = *module.SaveDatas().front();
        serializer.SerializeData(record.storedData, record.serializedData);
        return cipher.EncryptString(LocalSaveDataJson::write(record));
    }
    std::shared_ptr<LocalSaveData> loadText(const std::string& text)
    {
        // Undoes saveText in reverse order: decrypt, parse, then deserialise.
        auto record =
            LocalSaveDataJson::read(LocalDataReaderJSON::CutAfterLastBrace(cipher.DecryptString(text, "")));
        serializer.DeserializeData(record->serializedData);
        return record;
    }

    // The order of these members matters: the preferences and the cipher are given paths inside
    // the folder, and the cipher also takes the preferences. Destruction runs backwards, so the
    // folder is removed last.
    Folder folder;
    engine::Preferences preferences;
    CriptoSaveLoad cipher;
    LocalDataSerializer serializer;
};

void BM_SaveText(benchmark::State& state)
{
    Bench bench;
    LocalDataModule module;
    // Filled once, outside the loop, so only the saving is timed.
    fill(module, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.saveText(module));
    }
    state.SetComplexityN(state.range(0));
}

void BM_LoadText(benchmark::State& state)
{
    Bench bench;
    LocalDataModule module;
    const int count = static_cast<int>(state.range(0));
    fill(module, count);
    // The encrypted text is made once before the loop, which leaves the saving out of the load
    // time.
    const std::string text = bench.saveText(module);
    for (auto _ : state) {
        LocalDataModule loaded;
        loaded.SetSaveDatas({bench.loadText(text)});
        // Every parameter asked for, as the listeners do after a load.
        fill(loaded, count);
        benchmark::DoNotOptimize(loaded.SaveDatas().front()->storedData.size());
    }
    state.SetComplexityN(state.range(0));
}

void BM_SaveAndLoadFile(benchmark::State& state)
{
    Bench bench;
    LocalDataModule module;
    fill(module, static_cast<int>(state.range(0)));
    const std::filesystem::path file = bench.folder.path() / "Data.json";
    for (auto _ : state) {
        // Both directions are timed together, the disk included, and each iteration replaces the
        // same file. Unlike BM_LoadText, this does not ask for the parameters again after the
        // load.
        engine::Files::writeAtomic(file, bench.saveText(module));
        benchmark::DoNotOptimize(bench.loadText(engine::Files::readText(file)));
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Each benchmark runs with 10, 100 and 1,000 parameters, and oN fits a straight line through the
// three times. A high RMS in the report means the cost does not grow linearly.
BENCHMARK(BM_SaveText)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadText)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
BENCHMARK(BM_SaveAndLoadFile)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);
