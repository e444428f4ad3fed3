// Decoding one second of a video at its own size, from its start, against
// the second it lasts: the "of_real_time" counter is the share of real time
// the decoding takes on one core (goal: 0.1 or less). Every video under
// content/videos is measured, and the test clip; further files may follow
// the benchmark's own options on the command line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/video/VideoFile.h"

namespace {

void decodeOneSecond(benchmark::State& state, const std::filesystem::path& file)
{
    auto opened = engine::VideoFile::open(file);
    if (auto* problem = std::get_if<std::string>(&opened)) {
        state.SkipWithError(problem->c_str());
        return;
    }
    engine::VideoFile& video = *std::get<std::unique_ptr<engine::VideoFile>>(opened);
    const engine::VideoInfo& info = video.info();
    engine::Texture frame(info.width, info.height);
    frame.create();
    const double seconds = std::min(1.0, info.duration);
    const double rate = info.frameRate > 0.0 ? info.frameRate : 30.0;
    const int frames = std::max(1, static_cast<int>(std::floor(seconds * rate)));
    for (auto _ : state) {
        video.rewind();
        for (int i = 0; i < frames; ++i) {
            video.drawFrameAt(i / rate, frame, engine::VideoAspectMode::Stretch);
        }
        benchmark::DoNotOptimize(frame.pixels().rgba.data());
    }
    // Seconds of video per second of decoding, inverted: decoding time per
    // second of video.
    state.counters["of_real_time"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(info.width) + "x" + std::to_string(info.height) + " at " +
                   std::to_string(static_cast<int>(std::lround(rate))) + " fps");
}

std::vector<std::filesystem::path> videosToMeasure(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const std::filesystem::path shipped = std::filesystem::path(GAME_CONTENT_DIR) / "videos";
    for (auto entry = std::filesystem::directory_iterator(shipped, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().extension() == ".mp4") {
            files.push_back(entry->path());
        }
    }
    std::sort(files.begin(), files.end());
    files.push_back(std::filesystem::path(GAME_TEST_FIXTURES) / "media" / "clip.mp4");
    for (int i = 1; i < argc; ++i) {
        files.emplace_back(argv[i]);
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const std::filesystem::path& file : videosToMeasure(argc, argv)) {
        benchmark::RegisterBenchmark(("BM_DecodeOneSecond/" + file.filename().string()).c_str(),
                                     [file](benchmark::State& state) { decodeOneSecond(state, file); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
