#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace engine {

// What a headless player needs of a video: its length and picture size, read
// from the file's header boxes (moov/mvhd and the first picture track's tkhd).
struct VideoInfo {
    double duration = 0.0;
    int width = 0;
    int height = 0;
};

// The header's values, or the reason the file is no readable MP4 video.
std::variant<VideoInfo, std::string> readMp4Header(const std::filesystem::path& file);

} // namespace engine
