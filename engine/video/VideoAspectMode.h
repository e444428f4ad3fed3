#pragma once

#include <array>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace engine {

// How a video's picture fills a target texture of another size: at its own
// size, scaled to the target's height or width (keeping its proportions),
// scaled to fit inside or to cover it (the rest cropped), or stretched.
// Uncovered parts of the target are black.
enum class VideoAspectMode { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

template <>
struct EnumNames<VideoAspectMode> {
    static constexpr EnumName<VideoAspectMode> names[]{
        {VideoAspectMode::NoScaling, "NoScaling"},
        {VideoAspectMode::FitVertically, "FitVertically"},
        {VideoAspectMode::FitHorizontally, "FitHorizontally"},
        {VideoAspectMode::FitInside, "FitInside"},
        {VideoAspectMode::FitOutside, "FitOutside"},
        {VideoAspectMode::Stretch, "Stretch"},
    };
};

// Where the picture lands in the target, in target pixels from the top-left
// corner; it may reach past the target's edges.
struct VideoPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const VideoPlacement&) const = default;
};

VideoPlacement placeVideo(VideoAspectMode mode, int videoWidth, int videoHeight, int targetWidth,
                          int targetHeight);

} // namespace engine
